// An ordered list of text lines: the plug-in's templates, state texts and
// name lists. Its text form ends every line with CR LF.
#ifndef VORAX_PLUGIN_PLATFORM_STRING_LIST_H
#define VORAX_PLUGIN_PLATFORM_STRING_LIST_H

#include <string>
#include <string_view>
#include <vector>

namespace vorax_gui {

class TStringList {
 public:
  TStringList() = default;
  TStringList(std::initializer_list<std::string> lines);
  TStringList(const TStringList&) = default;
  TStringList& operator=(const TStringList&) = default;
  virtual ~TStringList() = default;

  int Count() const { return static_cast<int>(lines_.size()); }
  bool Empty() const { return lines_.empty(); }

  // Indexes outside 0..Count-1 raise EListError "List index out of bounds (i)".
  const std::string& Get(int index) const;
  void Put(int index, std::string line);
  const std::string& operator[](int index) const { return Get(index); }

  // Add appends and returns the new line's index; Insert accepts 0..Count.
  // Derived lists may refuse a line by raising.
  virtual int Add(std::string line);
  virtual void Insert(int index, std::string line);
  void Delete(int index);
  void Clear() { lines_.clear(); }
  void AddStrings(const TStringList& other);
  void Assign(const TStringList& other);

  // First line equal to text, case ignored (ASCII letters); -1 when none.
  int IndexOf(std::string_view text) const;

  // Every line followed by CR LF.
  std::string Text() const;
  // Replaces the lines by those of text: lines end at CR LF, LF or a lone CR;
  // a last line without an end counts; an empty text has no lines.
  void SetText(std::string_view text);

  // The file's lines as SetText reads them (EFOpenError when unreadable);
  // Save writes Text (EFCreateError when the file cannot be written).
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;

  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string>::const_iterator begin() const { return lines_.begin(); }
  std::vector<std::string>::const_iterator end() const { return lines_.end(); }

  friend bool operator==(const TStringList& a, const TStringList& b) { return a.lines_ == b.lines_; }

 private:
  void CheckIndex(int index, int limit) const;
  std::vector<std::string> lines_;
};

}  // namespace vorax_gui

#endif
