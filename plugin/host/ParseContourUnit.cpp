/*
 * Splits host contour text into TContour objects and joins them back into text. ParseText first
 * sorts the lines into headers and points, then read_values fills Values from each new header.
 * BuildLines goes the other way, writing the point count and Values into the header before copying
 * the lines out, so edits to Values or Points reach the text only through BuildLines or GetText,
 * which calls it.
 */
#include "plugin/host/ParseContourUnit.h"

#include "plugin/platform/exceptions.h"
#include "plugin/platform/host_calls.h"
#include "plugin/platform/services.h"

namespace vorax_gui {
namespace {

constexpr std::string_view kNameMark = "## Name:";
constexpr std::string_view kHeaderEndMark = "# X pos";
constexpr std::string_view kValueHeadingMark = "# Points Count";

bool holds(const std::string& line, std::string_view mark) {
  return line.find(mark) != std::string::npos;
}

// Index of the header's value line: the line after its first value heading,
// or -1 when the header has no value heading. The line itself is reached
// through the header's checked access.
int value_line_index(const TStringList& header) {
  for (int i = 0; i < header.Count(); ++i) {
    if (holds(header[i], kValueHeadingMark)) return i + 1;
  }
  return -1;
}

// Keeps what follows the first tab, since BuildLines recomputes the point count in front of it: 3,
// tab, 1.5, tab, 2 gives the values 1.5 and 2. Without a tab the whole line becomes one value.
void read_values(TContour& contour) {
  const int at = value_line_index(contour.Header);
  if (at < 0) return;
  const std::string& line = contour.Header.Get(at);
  const auto tab = line.find('\t');
  contour.SetValuesText(tab == std::string::npos ? std::string_view(line)
                                                 : std::string_view(line).substr(tab + 1));
}

}  // namespace

std::string TContour::GetValue(int Index) const { return Values.Get(Index); }

void TContour::SetValue(int Index, const std::string& Text) {
  if (Values.Get(Index) != Text) Values.Put(Index, Text);
}

std::string TContour::GetValuesText() const {
  std::string text;
  for (int i = 0; i < Values.Count(); ++i) {
    if (i > 0) text += '\t';
    text += Values[i];
  }
  return text;
}

void TContour::SetValuesText(std::string_view Text) {
  // There is one more piece than there are tabs, so an empty Text still appends one empty value.
  for (;;) {
    const auto tab = Text.find('\t');
    Values.Add(std::string(Text.substr(0, tab)));
    if (tab == std::string_view::npos) return;
    Text.remove_prefix(tab + 1);
  }
}

TContourList::~TContourList() {
  while (!contours_.empty()) contours_.pop_back();
}

void TContourList::ReadFromClipboard() {
  // The desktop hands the clipboard's text over whole.
  ParseText(Clipboard().AsText());
}

void TContourList::ReadFromLayer(ANE_HANDLE Host, ANE_HANDLE LayerHandle) {
  if (const auto text = ane::export_text_from_other_layer(Host, LayerHandle)) ParseText(*text);
}

void TContourList::ParseText(std::string_view Text) {
  TContourStringList lines;
  lines.SetText(Text);
  const std::size_t first_new = contours_.size();
  TContour* contour = nullptr;
  bool in_header = false;
  for (const std::string& line : lines) {
    if (holds(line, kNameMark)) {
      contours_.push_back(std::make_unique<TContour>());
      contour = contours_.back().get();
      in_header = true;
    }
    if (contour == nullptr) continue;
    if (in_header) {
      contour->Header.Add(line);
      if (holds(line, kHeaderEndMark)) in_header = false;
    } else if (!line.empty()) {
      contour->Points.Add(line);
    }
  }
  // Only contours added by this call are read, since SetValuesText appends and a second pass would
  // double the Values of earlier ones.
  for (std::size_t i = first_new; i < contours_.size(); ++i) read_values(*contours_[i]);
}

// The reference stays valid when later parses append, because the vector holds pointers and not
// the contours themselves.
TContour& TContourList::Items(int Index) {
  if (Index < 0 || Index >= Count()) throw EListError::IndexOutOfBounds(Index);
  return *contours_[static_cast<std::size_t>(Index)];
}

std::unique_ptr<TContourStringList> TContourList::BuildLines() {
  auto lines = std::make_unique<TContourStringList>();
  for (const auto& contour : contours_) {
    const int at = value_line_index(contour->Header);
    if (at >= 0) {
      // This changes the stored header too, but Values stays the source, so a repeated call yields
      // the same line. Two points with values 5 and 7 give 2, tab, 5, tab, 7.
      contour->Header.Put(at, std::to_string(contour->Points.Count()) + '\t' +
                                  contour->GetValuesText());
    }
    lines->AddStrings(contour->Header);
    lines->AddStrings(contour->Points);
    lines->Add("");
  }
  return lines;
}

std::string TContourList::GetText() {
  const std::unique_ptr<TContourStringList> lines = BuildLines();
  std::string text;
  for (const std::string& line : *lines) {
    text += line;
    text += '\n';
  }
  // An empty list therefore gives a single line feed.
  text += '\n';
  return text;
}

}  // namespace vorax_gui
