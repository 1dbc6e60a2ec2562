// Writer: steps through a parsed layout, placing each item's field, into a string or a stream.
#include <cstring>
#include <stdexcept>

#include "common/format/edit.h"
#include "common/format/format.h"
#include "common/format/layout.h"

namespace vorax::detail {

namespace {
// Lines are handed to the destination in pieces of about this size, at line ends.
constexpr std::size_t kFlushSize = 1 << 15;
}  // namespace

Writer::Writer(const Format& f, std::string& out) : lay_(*f.layout_), str_(&out) {}

Writer::Writer(const Format& f, std::ostream& os) : lay_(*f.layout_), os_(&os) {}

void Writer::grow(std::size_t need) {
  std::size_t cap = cap_ * 2;
  if (cap < need) cap = need;
  auto bigger = std::make_unique<char[]>(cap);
  std::memcpy(bigger.get(), buf_, size_);
  heap_ = std::move(bigger);
  buf_ = heap_.get();
  cap_ = cap;
}

// The n characters at the current column, for the caller to fill: a gap left by
// moving right is filled with blanks, characters already there are replaced.
char* Writer::field(std::size_t n) {
  const std::size_t at = rec_ + pos_;
  const std::size_t end = at + n;
  if (end > cap_) grow(end);
  if (at > size_) std::memset(buf_ + size_, ' ', at - size_);
  if (end > size_) size_ = end;
  pos_ += n;
  return buf_ + at;
}

void Writer::place(const char* s, std::size_t n) {
  if (n > 0) std::memcpy(field(n), s, n);
}

void Writer::end_record() {
  if (size_ + 1 > cap_) grow(size_ + 1);
  buf_[size_++] = '\n';
  rec_ = size_;
  pos_ = 0;
  if (size_ >= kFlushSize) flush();
}

void Writer::flush() {
  if (os_)
    os_->write(buf_, static_cast<std::streamsize>(size_));
  else
    str_->append(buf_, size_);
  size_ = 0;
  rec_ = 0;
}

// Steps through the layout up to the next data descriptor. With an item to
// place, the layout restarts at its reversion point when it ends; without one,
// stepping stops at the next data descriptor or the layout's end. Returns
// whether a data descriptor was reached (it is then in cur_).
bool Writer::advance(bool have_item) {
  if (rep_left_ > 0) {
    if (!have_item) return false;
    --rep_left_;
    return true;
  }
  const Op* ops = lay_.ops.data();
  for (;;) {
    const Op& op = ops[idx_];
    switch (op.kind) {
      case OpKind::Data:
        if (!have_item) return false;
        cur_ = &op;
        rep_left_ = op.repeat - 1;
        ++idx_;
        return true;
      case OpKind::Literal:
        place(lay_.literals.data() + op.n, static_cast<std::size_t>(op.len));
        break;
      case OpKind::Right:
        pos_ += static_cast<std::size_t>(op.n);
        break;
      case OpKind::Left:
        pos_ = pos_ > static_cast<std::size_t>(op.n) ? pos_ - static_cast<std::size_t>(op.n) : 0;
        break;
      case OpKind::Column:
        pos_ = static_cast<std::size_t>(op.n - 1);
        break;
      case OpKind::Slash:
        for (std::int32_t i = 0; i < op.repeat; ++i) end_record();
        break;
      case OpKind::Scale:
        scale_ = op.n;
        break;
      case OpKind::GroupBegin:
        stack_[depth_++] = Frame{idx_, op.repeat - 1};
        break;
      case OpKind::GroupEnd: {
        Frame& top = stack_[depth_ - 1];
        if (top.left > 0) {
          --top.left;
          idx_ = top.begin;
        } else {
          --depth_;
        }
        break;
      }
      case OpKind::End:
        if (!have_item) return false;
        if (!lay_.reversion_has_data)
          throw std::invalid_argument("layout \"" + lay_.text + "\" has no data descriptor for item " +
                                      std::to_string(item_no_));
        end_record();
        idx_ = lay_.reversion;
        continue;
    }
    ++idx_;
  }
}

const Op* Writer::next_data() {
  ++item_no_;
  advance(true);
  return cur_;
}

void Writer::mismatch(const Op& op, const char* item_kind) const {
  std::string desc(1, op.code);
  if (op.w >= 0) desc += std::to_string(op.w);
  if (op.d >= 0 && op.code != 'L' && op.code != 'A') desc += "." + std::to_string(op.d);
  throw std::invalid_argument("layout \"" + lay_.text + "\": item " + std::to_string(item_no_) + " is " +
                              item_kind + ", its descriptor is " + desc);
}

void Writer::put_integer_magnitude(bool negative, std::uint64_t magnitude) {
  const Op& op = *next_data();
  if (op.code != 'I' && op.code != 'G') mismatch(op, "an integer");
  edit_integer(field(static_cast<std::size_t>(op.w)), op.w, op.code == 'I' ? op.d : -1, negative, magnitude);
}

void Writer::put_integer(std::int64_t v) {
  const bool negative = v < 0;
  const std::uint64_t magnitude = negative ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
  put_integer_magnitude(negative, magnitude);
}

void Writer::put_unsigned(std::uint64_t v) { put_integer_magnitude(false, v); }

void Writer::put_real(double v) {
  const Op& op = *next_data();
  if (op.code == 'I' || op.code == 'L' || op.code == 'A') mismatch(op, "a real");
  edit_real(field(static_cast<std::size_t>(op.w)), op.code, op.w, op.d, scale_, v);
}

void Writer::put_logical(bool v) {
  const Op& op = *next_data();
  if (op.code != 'L' && op.code != 'G') mismatch(op, "a logical");
  edit_logical(field(static_cast<std::size_t>(op.w)), op.w, v);
}

void Writer::put_text(std::string_view v) {
  const Op& op = *next_data();
  if (op.code != 'A' && op.code != 'G') mismatch(op, "a text");
  if (op.w < 0) {
    place(v.data(), v.size());
    return;
  }
  const auto w = static_cast<std::size_t>(op.w);
  if (v.size() >= w) {
    place(v.data(), w);
  } else {
    char* p = field(w);
    std::memset(p, ' ', w - v.size());
    if (!v.empty()) std::memcpy(p + (w - v.size()), v.data(), v.size());
  }
}

void Writer::finish() {
  advance(false);
  end_record();
  flush();
}

}  // namespace vorax::detail
