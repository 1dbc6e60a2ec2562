#!/usr/bin/env bash
# Writes the input of the confined-aquifer whole run to standard output:
#   make_deck.sh NX NY METHOD [EPSSLV] [NSDR]
# NX x NY x 10 nodes 10 m x 10 m x 2 m apart, k = 1e-12 m^2, specific storage
# 1.067e-5 1/m (an incompressible fluid in a matrix of compressibility
# 1.088e-9 1/Pa), hydrostatic start with 1 MPa at the top, the initial
# pressure held in every perimeter cell of every layer, a well producing
# 1e-2 m^3/s over all layers of the centre column (shared by mobility), 30
# fixed steps of one day, fully implicit. METHOD 1 is the direct solver, 3 the red-black
# conjugate-gradient solver (modified ILU, NSDR directions, default 30).
# The pressures are listed at the last step only, with the solver's iteration
# count at every step.
set -euo pipefail
nx=${1:?NX}
ny=${2:?NY}
method=${3:?METHOD}
epsslv=${4:-1.E-13}
nsdr=${5:-30}
nz=10
dx=10
dz=2

awk -v nx="$nx" -v ny="$ny" -v nz="$nz" -v dx="$dx" -v dz="$dz" -v method="$method" \
    -v epsslv="$epsslv" -v nsdr="$nsdr" 'BEGIN {
  xl = (nx - 1) * dx; yl = (ny - 1) * dx; zt = (nz - 1) * dz
  ptop = 1.e6; den = 1000.; g = 9.80665
  # The node of the centre column, on a node line.
  iw = int((nx + 1) / 2); jw = int((ny + 1) / 2)
  print "C Confined aquifer with a well in the centre: the whole-run benchmark."
  printf "Aquifer with a well, confined, %d x %d x %d nodes, method %d\n", nx, ny, nz, method
  print "Metric units, times in seconds, fixed steps of one day"
  print "C 1.3 RESTRT, TIMRST"; print "F 0."
  print "C 1.4 HEAT, SOLUTE, EEUNIT, CYLIND, SCALMF"; print "F F F F F"
  print "C 1.5 TMUNIT: seconds"; print "1"
  print "C 1.6 NX, NY, NZ, NHCN"; printf "%d %d %d 0\n", nx, ny, nz
  print "C 1.7 NSBC, NFBC, NLBC, NETBC, NAIFC, NHCBC, NWEL"; print "1 0 0 0 0 0 1"
  print "C 1.8 SLMETH"; print method
  print "C 2.2A.1 UNIGRX, UNIGRY, UNIGRZ"; print "T T T"
  print "C 2.2A.2A X(1), X(NX)"; printf "0. %d.\n", xl
  print "C 2.2A.3A Y(1), Y(NY)"; printf "0. %d.\n", yl
  print "C 2.2A.4A Z(1), Z(NZ)"; printf "0. %d.\n", zt
  print "C 2.3.1 TILT"; print "F"
  print "C 2.4.1 BP: an incompressible fluid"; print "0."
  print "C 2.4.2 P0, T0, W0, DENF0"; print "0. 15. 0. 1000."
  print "C 2.4.4 VISFAC: constant viscosity 0.001 Pa s"; print "-0.001"
  print "C 2.5.1 PAATM"; print "1.01325E5"
  print "C 2.5.2 P0H, T0H"; print "0. 15."
  print "C 2.8.1 IPMZ, X1Z, X2Z, Y1Z, Y2Z, Z1Z, Z2Z"
  printf "1 0. %d. 0. %d. 0. %d.\n", xl, yl, zt; print "END"
  print "C 2.9.1 KXX, KYY, KZZ"; print "1.E-12 1.E-12 1.E-12"
  print "C 2.9.2 POROS"; print "0.2"
  print "C 2.9.3 ABPM: specific storage 1.067e-5 1/m"; print "1.08804E-9"
  print "C 2.13.1 IWEL, XW, YW, ZWB, ZWT, WBOD, WQMETH"
  printf "1 %d. %d. 0. %d. 0.2 11\n", (iw - 1) * dx, (jw - 1) * dx, zt
  print "C 2.13.2 WCF, 2.13.3 WSF"
  line = ""; for (l = 1; l < nz; ++l) line = line "1. "; print line; print line
  print "END"
  print "C 2.14 specified pressure in every perimeter cell"
  printf "0. 0. 0. %d. 0. %d.\n100\n", yl, zt
  printf "%d. %d. 0. %d. 0. %d.\n100\n", xl, xl, yl, zt
  printf "0. %d. 0. 0. 0. %d.\n100\n", xl, zt
  printf "0. %d. %d. %d. 0. %d.\n100\n", xl, yl, yl, zt
  print "END"
  print "C 2.20 FRESUR"; print "F"
  print "C 2.21.1 ICHYDP"; print "T"
  print "C 2.21.3A ZPINIT, PINIT"; printf "%d. %.1f\n", zt, ptop
  print "C 2.22.1 FDSMTH, FDTMTH: fully implicit"; print "0. 1."
  print "C 2.22.2 TOLDEN, MAXITN"; print "0.001 5"
  if (method != 1) {
    print "C 2.22.4 IDIR, IORDER, NSDR, EPSSLV, MAXIT2: modified ILU"
    printf "1 2 %d %s 2000\n", nsdr, epsslv
  }
  print "C 2.23.1 PRTPMP, PRTFP, PRTIC, PRTBC, PRTSLM, PRTWEL"; print "F F F F F F"
  print "C 2.23.3 ORENPR: areal layers"; print "12"
  print "C 2.23.5 PLTTEM"; print "F"
  print "C 3.1 THRU"; print "F"
  print "C 3.2.1 RDWTD"; print "T"
  print "C 3.2.2 IWEL, QWV, PWSURS, PWKT, TWSRKT, CWKT: production"
  print "1 -1.E-2 0. 0. 15. 0."; print "END"
  print "C 3.3.1 RDSPBC, RDSTBC, RDSCBC"; print "T F F"
  print "C 3.3 specified pressures: the hydrostatic start, layer by layer"
  for (k = 1; k <= nz; ++k) {
    z = (k - 1) * dz
    printf "0. %d. 0. %d. %d. %d.\n%.10E 1\n", xl, yl, z, z, ptop + den * g * (zt - z)
  }
  print "END"
  print "C 3.8.1 RDCALC"; print "T"
  print "C 3.8.2 AUTOTS"; print "F"
  print "C 3.8.3A DELTIM"; print "86400."
  print "C 3.8.4 TIMCHG"; print "2592000."
  print "C 3.9.1 PRISLM, PRIKD, PRIPTC, PRIDV, PRIVEL, PRIGFB, PRIBCF, PRIWEL"
  print "1. 0. 2592000. 0. 0. 0. 0. 0."
  print "C 3.9.2 IPRPTC: pressures"; print "100"
  print "C 3.9.3 CHKPTD, PRICPD, SAVLDO"; print "F 0. F"
  print "C 3.10.1 CNTMAP, VECMAP, PRIMAP"; print "F F 0."
  print "C 3.99 THRU"; print "T"
}'
