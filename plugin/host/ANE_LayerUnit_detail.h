// What the parts of the layer model share inside the unit: placing a member
// in its list, taking it out, and the order of the allowed names.
#ifndef VORAX_PLUGIN_HOST_ANE_LAYERUNIT_DETAIL_H
#define VORAX_PLUGIN_HOST_ANE_LAYERUNIT_DETAIL_H

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/platform/exceptions.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui::layer_detail {

// At Position when 0 <= Position <= count - 1, else at the end.
template <class T>
void attach(std::vector<T*>& items, T* item, int Position) {
  if (Position >= 0 && Position < static_cast<int>(items.size()))
    items.insert(items.begin() + Position, item);
  else
    items.push_back(item);
}

template <class T>
void detach(std::vector<T*>& items, const T* item) {
  const auto it = std::find(items.begin(), items.end(), item);
  if (it != items.end()) items.erase(it);
}

// Takes item in at Position, the list now filled; false, with item out again,
// when the allowed names lack its name.
template <class T>
bool admit(std::vector<T*>& items, bool& NeverFilled, const TStringList& AllowedNames, T* item,
           int Position, std::string_view name) {
  attach(items, item, Position);
  NeverFilled = false;
  if (AllowedNames.Empty() || AllowedNames.IndexOf(name) >= 0) return true;
  detach(items, item);
  return false;
}

template <class T>
int index_of(const std::vector<T*>& items, const T* item) {
  const auto it = std::find(items.begin(), items.end(), item);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

template <class T>
T* item_at(const std::vector<T*>& items, int Index) {
  if (Index < 0 || Index >= static_cast<int>(items.size())) throw EListError::IndexOutOfBounds(Index);
  return items[static_cast<size_t>(Index)];
}

// The index that a list inserted into items gets: the lists up to and
// including it that are not marked for removal.
template <class T>
int index_among_kept(const std::vector<T*>& items, const T* list, unsigned char marked) {
  int n = 0;
  for (const T* l : items) {
    if (l->Status != marked) ++n;
    if (l == list) break;
  }
  return n;
}

// Raw position of the I-th list not marked for removal, -1 when there is none.
template <class T>
int raw_index_of_kept(const std::vector<T*>& items, int I, unsigned char marked) {
  if (I < 0) return -1;
  for (size_t raw = 0; raw < items.size(); ++raw)
    if (items[raw]->Status != marked && I-- == 0) return static_cast<int>(raw);
  return -1;
}

// Stable, by position of each member's class name among the allowed names;
// members whose name is not allowed keep their order behind the others.
template <class T, class NameOf>
void sort_into_allowed_order(std::vector<T*>& items, bool NeverFilled,
                             const TStringList& AllowedNames, NameOf name_of) {
  if (NeverFilled || items.size() <= 1 || AllowedNames.Count() <= 1) return;
  const auto rank = [&](const T* item) {
    const int i = AllowedNames.IndexOf(name_of(item));
    return i < 0 ? INT_MAX : i;
  };
  std::stable_sort(items.begin(), items.end(),
                   [&](const T* a, const T* b) { return rank(a) < rank(b); });
}

}  // namespace vorax_gui::layer_detail

#endif
