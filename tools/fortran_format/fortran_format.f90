! Reference outputs of the edit descriptors and layouts that the C++ formatting
! engine reproduces, written by this machine's Fortran run-time library.
!
! cases.tsv:  layout <TAB> item <TAB> [field as written] <TAB> readable value
!             item: r:<16 hex digits of the IEEE bits> | i:<decimal> | l:T/F | a:<text>
! layouts.txt: one block per whole-layout case:
!             @case name / @layout text / @items a|b|c / the lines written / @end
program fortran_format
  implicit none
  integer, parameter :: dp = kind(1d0), i8 = selected_int_kind(18)
  integer, parameter :: tsv = 20, lay = 21
  character(len=*), parameter :: tab = char(9)
  integer, parameter :: nreal_layouts = 61
  character(len=12), parameter :: real_layouts(nreal_layouts) = [character(len=12) :: &
       'F12.0', 'F6.4', 'F10.3', 'F8.2', 'F5.2', 'F4.1', 'F3.1', 'F2.0', 'F1.0', 'F12.5', &
       'F11.7', 'F8.1', 'F10.0', 'F12.6', 'F13.1', '1P,F10.3', '2P,F10.3', '-1P,F12.4', '-3P,F8.0', &
       'E12.4', 'E10.4', 'E9.3', 'E14.6', 'E8.1', '1PE12.4', '1PE10.4', '1PE14.6', '1PE8.1', &
       '1PE9.4', '1PE12.0', '2PE12.4', '-1PE12.4', '5PE12.4', 'D12.4', '1PD12.4', &
       'G12.4', 'G10.3', 'G11.3', 'G12.1', 'G8.2', 'G6.2', 'G14.6', 'G12.5', &
       '1PG12.4', '1PG11.3', '1PG12.1', '1PG10.3', '1PG12.3', '1PG12.5', '1PG13.6', '1PG14.6', &
       '1PG15.7', '1PG10.2', '1PG8.2', '1PG7.2', '1PG9.3', '1PG10.4', '1PG11.4', '1PG13.5', &
       '2PG12.4', '-1PG12.4']
  integer, parameter :: nint_layouts = 14
  character(len=8), parameter :: int_layouts(nint_layouts) = [character(len=8) :: &
       'I1', 'I2', 'I3', 'I4', 'I5', 'I6', 'I8', 'I10', 'I20', 'I6.3', 'I6.0', 'I3.3', 'I5.4', 'G10.3']
  real(dp) :: values(400), gvalues(400)
  integer :: nv, ngv, i, j, d, n
  integer(i8) :: ints(20)
  real(dp) :: zero, b, x
  integer(i8) :: seed

  open(tsv, file='cases.tsv', status='replace', action='write')
  open(lay, file='layouts.txt', status='replace', action='write')

  zero = 0
  nv = 0
  call add(0d0); call add(-zero); call add(3d0); call add(-0.0357d0); call add(9.99996d99)
  call add(12345.6d0); call add(123.456d0); call add(9999.96d0); call add(0.099996d0)
  call add(0.09999d0); call add(-0.5d0); call add(5d0); call add(1d-100); call add(2500d0)
  call add(1.7976931348623157d293); call add(-1.7976931348623157d293)
  call add(9.9996d0); call add(-9.9996d0); call add(0.99996d0); call add(99.9996d0)
  call add(0.5d0); call add(1.5d0); call add(2.5d0); call add(0.125d0); call add(0.375d0)
  call add(1d0); call add(-1d0); call add(10d0); call add(100d0); call add(1000d0)
  call add(1d4); call add(1d5); call add(1d6); call add(1d7); call add(0.1d0); call add(-0.1d0)
  call add(0.01d0); call add(0.001d0); call add(1d-5); call add(1d-99); call add(9.99995d-100)
  call add(1d99); call add(1d100); call add(-1d100); call add(1d-300); call add(1d300)
  call add(huge(1d0)); call add(-huge(1d0)); call add(tiny(1d0))
  call add(transfer(1_i8, 1d0)); call add(transfer(4503599627370495_i8, 1d0))
  call add(-transfer(1_i8, 1d0))
  call add(zero / zero); call add(1 / zero); call add(-1 / zero)
  call add(3.141592653589793d0); call add(-3.141592653589793d0); call add(2.718281828459045d10)
  call add(1d0 / 3); call add(2d0 / 3); call add(123456789d0); call add(-987654.321d0)
  call add(0.0005d0); call add(0.05d0); call add(0.95d0); call add(0.995d0); call add(0.9995d0)
  call add(99.95d0); call add(999.95d0); call add(9999.5d0); call add(99999.5d0)
  call add(0.00099999d0); call add(1d-10); call add(-0.06d0); call add(0.06d0); call add(-0.6d0)
  call add(101325d0); call add(-273.15d0); call add(4.5d-7); call add(1.0000000000001d0)
  ! Both edges of the fixed-point range of G for d = 1 .. 7 significant digits, with the
  ! neighbouring doubles on either side.
  do d = 1, 7
    b = 10d0**d - 0.5d0
    call add(b); call add(nearest(b, -1d0)); call add(nearest(b, 1d0))
    b = 0.1d0 - 0.5d0 * 10d0**(-d - 1)
    call add(b); call add(nearest(b, -1d0)); call add(nearest(b, 1d0))
    b = 10d0**(d - 1) - 0.5d0 * 10d0**(-1)
    call add(b)
  end do
  ! Reproducible pseudo-random mantissas and exponents.
  seed = 12345
  do i = 1, 40
    seed = mod(seed * 1103515245_i8 + 12345_i8, 2147483648_i8)
    x = 1d0 + real(mod(seed, 900000000_i8), dp) / 1d8
    seed = mod(seed * 1103515245_i8 + 12345_i8, 2147483648_i8)
    x = x * 10d0**(int(mod(seed, 31_i8)) - 15)
    if (mod(i, 3) == 0) x = -x
    call add(x)
  end do

  ! For G only: the library's own decade bounds 10^(n-1) * (1 - 0.5 / 10^d), computed
  ! in binary as it computes them, with their neighbours.
  ngv = 0
  do d = 1, 7
    do n = 0, d + 1
      b = ten(n - 1) * (1 - 0.5d0 / ten(d))
      ngv = ngv + 3
      gvalues(ngv - 2 : ngv) = [b, nearest(b, -1d0), nearest(b, 1d0)]
    end do
  end do

  do j = 1, nreal_layouts
    do i = 1, nv
      call real_case(trim(real_layouts(j)), values(i))
    end do
    if (index(real_layouts(j), 'G') > 0) then
      do i = 1, ngv
        call real_case(trim(real_layouts(j)), gvalues(i))
      end do
    end if
  end do

  ints = [0_i8, 1_i8, -1_i8, 9_i8, -9_i8, 12_i8, -12_i8, 99_i8, 100_i8, 1234567_i8, -12345_i8, &
          -123456_i8, 2147483647_i8, -2147483648_i8, 123456789012_i8, -huge(1_i8) - 1_i8, &
          huge(1_i8), 999999_i8, -99999_i8, 7_i8]
  do j = 1, nint_layouts
    do i = 1, size(ints)
      call int_case(trim(int_layouts(j)), ints(i))
    end do
  end do

  call logical_case('L1', .true.); call logical_case('L1', .false.)
  call logical_case('L5', .true.); call logical_case('L5', .false.)
  call logical_case('L2', .false.); call logical_case('G5.2', .true.)

  call text_case('A', 'abc'); call text_case('A', ''); call text_case('A', '  lead')
  call text_case('A', 'trail  '); call text_case('A80', 'a short text')
  call text_case('A2', 'abc'); call text_case('A3', 'abc'); call text_case('A5', 'abc')
  call text_case('A5', ''); call text_case('A1', 'xyz'); call text_case('G5.2', 'abcdef')
  call text_case('G10.3', 'abc')

  call layouts()
  close(tsv)
  close(lay)

contains

  real(dp) function ten(k)
    integer, intent(in) :: k
    integer :: m
    ten = 1
    do m = 1, abs(k)
      ten = ten * 10
    end do
    if (k < 0) ten = 1 / ten
  end function

  subroutine add(v)
    real(dp), intent(in) :: v
    nv = nv + 1
    values(nv) = v
  end subroutine

  subroutine row(layout, item, field, note)
    character(len=*), intent(in) :: layout, item, field, note
    write(tsv, '(A)') '(' // layout // ')' // tab // item // tab // field // tab // note
  end subroutine

  ! The field between brackets, trailing blanks kept.
  function bracketed(buf) result(s)
    character(len=*), intent(in) :: buf
    character(len=:), allocatable :: s
    s = buf(1:index(buf, ']', back=.true.))
  end function

  subroutine real_case(layout, v)
    character(len=*), intent(in) :: layout
    real(dp), intent(in) :: v
    character(len=200) :: buf, item, note
    write(buf, '("[",' // layout // ',"]")') v
    write(item, '("r:",Z16.16)') transfer(v, 0_i8)
    write(note, '(ES25.17)') v
    call row(layout, trim(item), bracketed(buf), trim(adjustl(note)))
  end subroutine

  subroutine int_case(layout, v)
    character(len=*), intent(in) :: layout
    integer(i8), intent(in) :: v
    character(len=200) :: buf, item
    write(buf, '("[",' // layout // ',"]")') v
    write(item, '("i:",I0)') v
    call row(layout, trim(item), bracketed(buf), '')
  end subroutine

  subroutine logical_case(layout, v)
    character(len=*), intent(in) :: layout
    logical, intent(in) :: v
    character(len=200) :: buf
    write(buf, '("[",' // layout // ',"]")') v
    call row(layout, merge('l:T', 'l:F', v), bracketed(buf), '')
  end subroutine

  subroutine text_case(layout, v)
    character(len=*), intent(in) :: layout, v
    character(len=200) :: buf
    write(buf, '("[",' // layout // ',"]")') v
    call row(layout, 'a:' // v, bracketed(buf), '')
  end subroutine

  subroutine head(name, layout, items)
    character(len=*), intent(in) :: name, layout, items
    write(lay, '(A)') '@case ' // name
    write(lay, '(A)') '@layout ' // layout
    write(lay, '(A)') '@items ' // items
  end subroutine

  subroutine tail()
    write(lay, '(A)') '@end'
  end subroutine

  ! Whole layouts; items: i:int r:real l:logical a:text, separated by '|'.
  subroutine layouts()
    integer :: k
    character(len=*), parameter :: f1 = '(12I10)'
    character(len=*), parameter :: f2 = '(/,25X,A,/,1(10X,A65,A,I6))'
    character(len=*), parameter :: f3 = '(A,I5,A)'
    character(len=*), parameter :: f4 = '(//,A,///,A,//)'
    character(len=*), parameter :: f15 = '(tr5,a45,t47,1pe12.4,tr1,a7,t68,a,3(1pg10.3,a),2a)'

    call head('thirteen_integers', f1, 'i:1|i:2|i:3|i:4|i:5|i:6|i:7|i:8|i:9|i:10|i:11|i:12|i:13')
    write(lay, f1) (k, k = 1, 13)
    call tail()

    call head('title_and_repeated_group', f2, 'a:title|a:c1|a:u1|i:1|a:c2|a:u2|i:2|a:c3|a:u3|i:3|a:c4|a:u4|i:4')
    write(lay, f2) 'title', 'c1', 'u1', 1, 'c2', 'u2', 2, 'c3', 'u3', 3, 'c4', 'u4', 4
    call tail()

    call head('ends_before_field_without_item', f3, 'a:one')
    write(lay, f3) 'one'
    call tail()

    call head('leading_inner_trailing_slashes', f4, 'a:a|a:b')
    write(lay, f4) 'a', 'b'
    call tail()

    call head('leading_slash', '(/A)', 'a:c')
    write(lay, '(/A)') 'c'
    call tail()

    call head('trailing_slash', '(A/)', 'a:c')
    write(lay, '(A/)') 'c'
    call tail()

    call head('slash_only', '(/)', '')
    write(lay, '(/)')
    call tail()

    call head('slash_before_field_without_item', '(A,/,I3)', 'a:only')
    write(lay, '(A,/,I3)') 'only'
    call tail()

    call head('two_slashes_before_field_without_item', '(A,//,I3)', 'a:only')
    write(lay, '(A,//,I3)') 'only'
    call tail()

    call head('slash_after_field_without_item', '(A,I3,/)', 'a:only')
    write(lay, '(A,I3,/)') 'only'
    call tail()

    call head('repeated_slash', '(A,3/,A)', 'a:a|a:b')
    write(lay, '(A,3/,A)') 'a', 'b'
    call tail()

    call head('stars_group', "(36X,50('*'))", '')
    write(lay, "(36X,50('*'))")
    call tail()

    call head('box', "(36X,'*',48X,'*',/,36X,50('*'),/,/,/,/)", '')
    write(lay, "(36X,'*',48X,'*',/,36X,50('*'),/,/,/,/)")
    call tail()

    call head('ruler_and_empty_line', "(/,1X,120('-'),/)", '')
    write(lay, "(/,1X,120('-'),/)")
    call tail()

    call head('tab_overwrite_backwards', "(T20,'A',T5,'B')", '')
    write(lay, "(T20,'A',T5,'B')")
    call tail()

    call head('tab_overwrite_inside', "('abcdef',T3,'X')", '')
    write(lay, "('abcdef',T3,'X')")
    call tail()

    call head('tab_overwrite_item', "('abcdef',T2,A1)", 'a:Z')
    write(lay, "('abcdef',T2,A1)") 'Z'
    call tail()

    call head('tab_left', "('abcdef',TL2,'X')", '')
    write(lay, "('abcdef',TL2,'X')")
    call tail()

    call head('tab_left_past_start', "('ab',TL5,'X')", '')
    write(lay, "('ab',TL5,'X')")
    call tail()

    call head('tab_to_start_longer', "('abc',T1,'XYZW')", '')
    write(lay, "('abc',T1,'XYZW')")
    call tail()

    call head('tab_right', "('ab',TR3,'X')", '')
    write(lay, "('ab',TR3,'X')")
    call tail()

    call head('tab_right_at_end', "('ab',TR3)", '')
    write(lay, "('ab',TR3)")
    call tail()

    call head('tab_at_end', "('ab',T10)", '')
    write(lay, "('ab',T10)")
    call tail()

    call head('tab_then_item', "('ab',T10,A)", 'a:q')
    write(lay, "('ab',T10,A)") 'q'
    call tail()

    call head('blanks_over_text', "('abcdef',T2,2X)", '')
    write(lay, "('abcdef',T2,2X)")
    call tail()

    call head('blanks_before_missing_item', '(A,5X,I5,A)', 'a:x')
    write(lay, '(A,5X,I5,A)') 'x'
    call tail()

    call head('blanks_before_literal', "(A,5X,'z')", 'a:y')
    write(lay, "(A,5X,'z')") 'y'
    call tail()

    call head('blanks_only', '(3X)', '')
    write(lay, '(3X)')
    call tail()

    call head('blanks_no_items', '(5X,I3)', '')
    write(lay, '(5X,I3)')
    call tail()

    call head('blanks_then_text_reverting', '(3X,A)', 'a:a|a:b')
    write(lay, '(3X,A)') 'a', 'b'
    call tail()

    call head('trailing_blanks_reverting', '(I3,3X)', 'i:1|i:2')
    write(lay, '(I3,3X)') 1, 2
    call tail()

    call head('trailing_tab_reverting', '(T10,I3,T2)', 'i:1|i:2')
    write(lay, '(T10,I3,T2)') 1, 2
    call tail()

    call head('blanks_before_slash', '(1X,I3,5X,/,I3)', 'i:1|i:2')
    write(lay, '(1X,I3,5X,/,I3)') 1, 2
    call tail()

    call head('reversion_to_counted_group', "(A,2(I3,'x'),I4)", 'a:h|i:1|i:2|i:3|i:4|i:5|i:6|i:7|i:8|i:9')
    write(lay, "(A,2(I3,'x'),I4)") 'h', (k, k = 1, 9)
    call tail()

    call head('reversion_to_nested_group', '(A,2(I3,3(I2)),I4)', &
              'a:h|i:1|i:2|i:3|i:4|i:5|i:6|i:7|i:8|i:9|i:10|i:11|i:12|i:13|i:14|i:15|i:16|i:17|i:18|i:19|i:20')
    write(lay, '(A,2(I3,3(I2)),I4)') 'h', (k, k = 1, 20)
    call tail()

    call head('reversion_nested_with_literals', "(2(A,2(I2,'-')),'|')", 'a:a|i:1|i:2|a:b|i:3|i:4|a:c|i:5')
    write(lay, "(2(A,2(I2,'-')),'|')") 'a', 1, 2, 'b', 3, 4, 'c', 5
    call tail()

    call head('scale_kept_on_reversion', '(2PE12.4,0P,F8.3,2(E12.4))', 'r:1.5|r:1.5|r:1.5|r:1.5|r:1.5|r:1.5')
    write(lay, '(2PE12.4,0P,F8.3,2(E12.4))') (1.5d0, k = 1, 6)
    call tail()

    call head('scale_in_group', '(2(1PE12.4),F8.3)', 'r:1.5|r:1.5|r:1.5|r:1.5|r:1.5|r:1.5')
    write(lay, '(2(1PE12.4),F8.3)') (1.5d0, k = 1, 6)
    call tail()

    call head('scale_applies_to_fixed', '(E12.4,1P,2(F8.3))', 'r:1.5|r:1.5|r:1.5|r:1.5|r:1.5|r:1.5')
    write(lay, '(E12.4,1P,2(F8.3))') (1.5d0, k = 1, 6)
    call tail()

    call head('scale_reset_for_fixed', '(1P,E12.4,0P,F8.3)', 'r:1.5|r:1.5')
    write(lay, '(1P,E12.4,0P,F8.3)') 1.5d0, 1.5d0
    call tail()

    call head('fixed_after_scaled_general', '(15X,F10.2,1P,G15.3,2(0P,F13.1))', &
              'r:1.5|r:2.5|r:3.5|r:4.5|r:5.5|r:6.5')
    write(lay, '(15X,F10.2,1P,G15.3,2(0P,F13.1))') 1.5d0, 2.5d0, 3.5d0, 4.5d0, 5.5d0, 6.5d0
    call tail()

    call head('literal_after_each_item', "(I3,'lit')", 'i:1|i:2|i:3')
    write(lay, "(I3,'lit')") 1, 2, 3
    call tail()

    call head('literal_and_slash_after_each_item', "(I3,'lit',/)", 'i:1|i:2|i:3')
    write(lay, "(I3,'lit',/)") 1, 2, 3
    call tail()

    call head('group_ending_in_slash', '(2(I3,/))', 'i:1|i:2|i:3')
    write(lay, '(2(I3,/))') 1, 2, 3
    call tail()

    call head('two_slashes_reverting', '(I3,/,/)', 'i:1|i:2|i:3')
    write(lay, '(I3,/,/)') 1, 2, 3
    call tail()

    call head('literal_then_two_slashes', "('x',/,/)", '')
    write(lay, "('x',/,/)")
    call tail()

    call head('quotes_in_literals', "(A,""q""""q"",'r''r')", 'a:s')
    write(lay, "(A,""q""""q"",'r''r')") 's'
    call tail()

    call head('lower_case_no_commas', '(1pe12.4,e12.4/10x,i3)', 'r:1.5|r:2.5|i:3')
    write(lay, '(1pe12.4,e12.4/10x,i3)') 1.5d0, 2.5d0, 3
    call tail()

    call head('general_for_other_types', '(G10.3,G10.3,G10.3,G5.2)', 'i:5|l:T|a:abc|a:abcdef')
    write(lay, '(G10.3,G10.3,G10.3,G5.2)') 5, .true., 'abc', 'abcdef'
    call tail()

    call head('caption_with_tabs', f15, &
              'a:Caption of the value|r:1.5|a:(m)|a:x|r:1.0|a:a|r:2.0|a:b|r:3.0|a:c|a:d|a:e')
    write(lay, f15) 'Caption of the value', 1.5d0, '(m)', 'x', 1d0, 'a', 2d0, 'b', 3d0, 'c', 'd', 'e'
    call tail()

    call head('echo_values', '(1P,5X,I5,2X,10(G12.4))', &
              'i:7|r:1.0|r:2.0|r:3.0|r:4.0|r:5.0|r:6.0|r:7.0|r:8.0|r:9.0|r:10.0|r:11.0|r:12.0')
    write(lay, '(1P,5X,I5,2X,10(G12.4))') 7, (real(k, dp), k = 1, 12)
    call tail()

    call head('reversion_to_start_keeps_scale', '(1P,10G12.4)', &
              'r:1.0|r:2.0|r:3.0|r:4.0|r:5.0|r:6.0|r:7.0|r:8.0|r:9.0|r:10.0|r:11.0|r:12.0|r:0.001|r:12345.6')
    write(lay, '(1P,10G12.4)') (real(k, dp), k = 1, 12), 0.001d0, 12345.6d0
    call tail()

    call head('reversion_to_exponent_group', '(8X,I5,7(1P,E12.4))', &
              'i:1|r:1.0|r:2.0|r:3.0|r:4.0|r:5.0|r:6.0|r:7.0|r:8.0|r:9.0|r:10.0')
    write(lay, '(8X,I5,7(1P,E12.4))') 1, (real(k, dp), k = 1, 10)
    call tail()

    call head('integers_around_general', '(I5,4(1P,G14.5),5X,I2)', 'i:1|r:1.0|r:0.01|r:123456.0|r:-2.5|i:2')
    write(lay, '(I5,4(1P,G14.5),5X,I2)') 1, 1d0, 0.01d0, 123456d0, -2.5d0, 2
    call tail()

    call head('literal_with_commas_and_dots', "(/,5X,'No. of P,T,C loop iterations used ',26('.'),I4)", 'i:7')
    write(lay, "(/,5X,'No. of P,T,C loop iterations used ',26('.'),I4)") 7
    call tail()

    call head('empty_layout', '()', '')
    write(lay, '()')
    call tail()

    call head('text_without_items', '(A)', '')
    write(lay, '(A)')
    call tail()

    call head('blanks_in_layout', '(i2, i3)', 'i:1|i:2')
    write(lay, '(i2, i3)') 1, 2
    call tail()

    call head('title_and_logicals', '(5X,A / 5X,8L5)', 'a:flags|l:T|l:F|l:T|l:T|l:F|l:F|l:T|l:F')
    write(lay, '(5X,A / 5X,8L5)') 'flags', .true., .false., .true., .true., .false., .false., .true., .false.
    call tail()

    call head('caption_value_unit', '(/,10X,A65,A,I6)', 'a:Number of nodes ....|a: NXYZ . |i:1234567')
    write(lay, '(/,10X,A65,A,I6)') 'Number of nodes ....', ' NXYZ . ', 1234567
    call tail()

    call head('restart_banner', "(20X,'A restart to continue a previous simulation ','from time ',1P,G10.4,2X,'(',A,')')", &
              'r:86400.0|a:s')
    write(lay, "(20X,'A restart to continue a previous simulation ','from time ',1P,G10.4,2X,'(',A,')')") 86400d0, 's'
    call tail()

    call head('long_text_cut', '(A10,A)', 'a:abcdefghijklmnop|a:<')
    write(lay, '(A10,A)') 'abcdefghijklmnop', '<'
    call tail()
  end subroutine

end program
