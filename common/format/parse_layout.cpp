// parse_layout: a layout in edit-descriptor notation parsed into the flat list of operations.
#include <cctype>
#include <stdexcept>

#include "common/format/layout.h"

namespace vorax::detail {

namespace {

// Largest repeat count, column or blank count accepted; keeps every sum in range.
constexpr std::int64_t kMaxCount = 1'000'000;

// The constructor copies the text into s_ without blanks and in upper case, and run() then walks
// s_ with the cursor p_, appending operations to the Layout behind lay_. list() and item() call
// each other for nested groups, each level narrowing end_ to its own closing parenthesis so that
// peek() reports the end there. Every rejection throws through fail(), so a partly built Layout is
// never returned.
class Parser {
 public:
  explicit Parser(std::string_view original) : original_(original) { squeeze(); }

  std::shared_ptr<const Layout> run() {
    auto lay = std::make_shared<Layout>();
    lay_ = lay.get();
    lay->text = std::string(original_);
    std::size_t begin = 0, end = s_.size();
    // The outer pair is dropped only when the first parenthesis closes at the last character, so
    // "(I5)" becomes I5 while "(I5),(F8.2)" keeps two groups. Left in place, the outer pair would
    // itself count as the top-level group for reversion.
    if (!s_.empty() && s_[0] == '(' && matching(0) == s_.size() - 1) {
      begin = 1;
      end = s_.size() - 1;
    }
    p_ = begin;
    end_ = end;
    list(0);
    if (p_ != end_) fail("unexpected ')'");
    // A default Op has kind End. Writer::advance() steps without a bounds check and relies on this
    // entry to stop.
    lay->ops.push_back(Op{});
    // For "I5,('x')" reversion is 1 and no data follows it, so has_data is true but this flag
    // stays false. The writer then throws on a second item instead of restarting forever.
    for (std::size_t i = lay->reversion; i < lay->ops.size(); ++i)
      if (lay->ops[i].kind == OpKind::Data) lay->reversion_has_data = true;
    return lay;
  }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    throw std::invalid_argument("malformed layout \"" + std::string(original_) + "\": " + why);
  }

  // Blanks are not significant outside literals; letters are read in upper case.
  void squeeze() {
    for (std::size_t i = 0; i < original_.size(); ++i) {
      char c = original_[i];
      if (c == '\'' || c == '"') {
        const char q = c;
        s_ += c;
        // Quotes stay in s_, doubled ones included, because matching() and item() must recognise
        // literals again. The loop leaves i on the closing quote for the outer loop to step over.
        for (++i;; ++i) {
          if (i >= original_.size()) fail("literal without its closing quote");
          s_ += original_[i];
          if (original_[i] == q) {
            if (i + 1 < original_.size() && original_[i + 1] == q) {
              s_ += original_[++i];
              continue;
            }
            break;
          }
        }
      } else if (c != ' ' && c != '\t') {
        // Blanks vanish inside numbers too, so "1 0X" reads as 10X. The cast is needed because
        // toupper is undefined for negative char values.
        s_ += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      }
    }
  }

  // Index of the parenthesis closing the one at `open`, or npos.
  std::size_t matching(std::size_t open) const {
    // Parentheses inside literals must not change the depth, so quoted stretches are skipped
    // whole.
    int depth = 0;
    for (std::size_t i = open; i < s_.size(); ++i) {
      const char c = s_[i];
      if (c == '\'' || c == '"') {
        for (++i; i < s_.size(); ++i)
          if (s_[i] == c) {
            if (i + 1 < s_.size() && s_[i + 1] == c)
              ++i;
            else
              break;
          }
      } else if (c == '(') {
        ++depth;
      } else if (c == ')') {
        if (--depth == 0) return i;
      }
    }
    return std::string_view::npos;
  }

  bool at_end() const { return p_ >= end_; }
  char peek() const { return at_end() ? '\0' : s_[p_]; }
  static bool is_digit(char c) { return c >= '0' && c <= '9'; }

  // Digits at the cursor, or -1 when there are none.
  std::int64_t number() {
    // The -1 keeps a missing number apart from zero: "X" means one blank, while "0X" is refused by
    // count().
    if (!is_digit(peek())) return -1;
    std::int64_t v = 0;
    while (is_digit(peek())) {
      v = v * 10 + (s_[p_++] - '0');
      // Checking after each digit keeps v far below overflow and lets callers narrow the result to
      // 32 bits.
      if (v > kMaxCount) fail("number too large");
    }
    return v;
  }

  std::int32_t count(std::int64_t v, const char* what) {
    if (v < 1) fail(std::string(what) + " must be at least 1");
    return static_cast<std::int32_t>(v);
  }

  void push(const Op& op) {
    lay_->ops.push_back(op);
    if (op.kind == OpKind::Data) lay_->has_data = true;
  }

  // Items up to the end of the text or a ')', commas optional between them.
  void list(int depth) {
    // A ')' is left unread for the caller to judge: run() rejects it, and the group case checks
    // that it is the expected one.
    while (!at_end() && peek() != ')') {
      item(depth);
      if (peek() == ',') {
        ++p_;
        if (at_end() || peek() == ')' || peek() == ',') fail("descriptor missing after ','");
      }
    }
  }

  void item(int depth) {
    std::int64_t sign = 1;
    bool signed_number = false;
    if (peek() == '+' || peek() == '-') {
      sign = peek() == '-' ? -1 : 1;
      signed_number = true;
      ++p_;
      if (!is_digit(peek())) fail("sign without a scale factor");
    }
    // The number is read before its meaning is known: a repeat for data, '/' and '(', a column
    // count for X, a scale for P, and an error before T or a literal.
    const std::int64_t num = number();
    const char c = peek();
    if (at_end()) fail("number without a descriptor");
    if (c == ',') fail("descriptor missing before ','");
    if (signed_number && c != 'P') fail("sign without a scale factor");
    ++p_;
    switch (c) {
      case 'P': {
        if (num < 0) fail("P without a scale factor");
        if (num > kMaxScale) fail("scale factor too large");
        Op op;
        op.kind = OpKind::Scale;
        op.n = static_cast<std::int32_t>(sign * num);
        push(op);
        return;
      }
      case 'X': {
        Op op;
        op.kind = OpKind::Right;
        op.n = num < 0 ? 1 : count(num, "blank count");
        push(op);
        return;
      }
      case '/': {
        Op op;
        op.kind = OpKind::Slash;
        op.repeat = num < 0 ? 1 : count(num, "repeat count");
        push(op);
        return;
      }
      case '(': {
        // Writer pushes group frames onto a stack of kMaxDepth (16) entries without checking, so
        // this limit must not rise above that size.
        if (depth + 1 >= 16) fail("groups nested too deeply");
        const std::size_t close = matching(p_ - 1);
        if (close == std::string_view::npos || close >= end_) fail("group without its ')'");
        // An index is kept rather than a reference, since pushing the group's contents may
        // reallocate ops.
        const auto begin = static_cast<std::int32_t>(lay_->ops.size());
        Op op;
        op.kind = OpKind::GroupBegin;
        op.repeat = num < 0 ? 1 : count(num, "repeat count");
        push(op);
        // Each top-level group overwrites the last, so the final one wins; nested groups never set
        // it.
        if (depth == 0) lay_->reversion = begin;
        const std::size_t saved_end = end_;
        end_ = close;
        list(depth + 1);
        end_ = saved_end;
        if (p_ != close) fail("unexpected ')'");
        ++p_;
        const auto end = static_cast<std::int32_t>(lay_->ops.size());
        lay_->ops[begin].n = end;
        Op e;
        e.kind = OpKind::GroupEnd;
        e.n = begin;
        push(e);
        return;
      }
      case '\'':
      case '"': {
        if (num >= 0) fail("repeat count before a literal");
        Op op;
        op.kind = OpKind::Literal;
        op.n = static_cast<std::int32_t>(lay_->literals.size());
        for (;; ++p_) {
          if (p_ >= end_) fail("literal without its closing quote");
          if (s_[p_] == c) {
            // A doubled quote is stored once: 'it''s' adds it's, with len 4. An empty literal gets
            // len 0.
            if (p_ + 1 < end_ && s_[p_ + 1] == c) {
              lay_->literals += c;
              ++p_;
              continue;
            }
            ++p_;
            break;
          }
          lay_->literals += s_[p_];
        }
        op.len = static_cast<std::int32_t>(lay_->literals.size()) - op.n;
        push(op);
        return;
      }
      case 'T': {
        if (num >= 0) fail("repeat count before T");
        Op op;
        if (peek() == 'L' || peek() == 'R') {
          // TR3 yields the same operation as 3X.
          op.kind = s_[p_++] == 'L' ? OpKind::Left : OpKind::Right;
          op.n = count(number(), "TL and TR count");
        } else {
          op.kind = OpKind::Column;
          op.n = count(number(), "T column");
        }
        push(op);
        return;
      }
      case 'I':
      case 'F':
      case 'E':
      case 'D':
      case 'G':
      case 'L':
      case 'A':
        data(c, num);
        return;
      default:
        fail(std::string("unknown descriptor '") + c + "'");
    }
  }

  void data(char code, std::int64_t num) {
    Op op;
    op.kind = OpKind::Data;
    op.code = code;
    op.repeat = num < 0 ? 1 : count(num, "repeat count");
    const std::int64_t w = number();
    if (code == 'A') {
      // Width -1 marks a plain A, for which the writer uses the text's own length.
      op.w = w < 0 ? -1 : count(w, "width");
      op.d = 0;
      push(op);
      return;
    }
    if (w < 0) fail(std::string(1, code) + " without a width");
    op.w = count(w, "width");
    if (op.w > kMaxNumericWidth) fail("width too large");
    // Here -1 means that no minimum digit count was given, which differs from an explicit I5.0.
    op.d = -1;
    if (code == 'I' || code == 'L') {
      if (code == 'I' && peek() == '.') {
        ++p_;
        const std::int64_t m = number();
        if (m < 0) fail("I without its minimum digits after '.'");
        if (m > kMaxNumericWidth) fail("minimum digits too large");
        op.d = static_cast<std::int32_t>(m);
      }
      push(op);
      return;
    }
    if (peek() != '.') fail(std::string(1, code) + " without '.' and decimals");
    ++p_;
    const std::int64_t d = number();
    if (d < 0) fail(std::string(1, code) + " without decimals");
    if (d > kMaxNumericWidth) fail("decimals too large");
    if (code == 'G' && d == 0) fail("G needs at least one significant digit");
    // This also refuses "F8.2E12.4", where E begins a new descriptor; a comma between the two
    // makes it readable.
    if (peek() == 'E' && p_ + 1 < end_ && is_digit(s_[p_ + 1])) fail("exponent widths are not supported");
    op.d = static_cast<std::int32_t>(d);
    push(op);
  }

  // A view of the caller's text, which must outlive the parser because fail() quotes it.
  std::string_view original_;
  std::string s_;
  std::size_t p_ = 0;
  std::size_t end_ = 0;
  Layout* lay_ = nullptr;
};

}  // namespace

std::shared_ptr<const Layout> parse_layout(std::string_view text) { return Parser(text).run(); }

}  // namespace vorax::detail
