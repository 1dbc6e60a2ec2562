// What the project dialog's tables change in the project's layer structure:
// the period lists of the time-varying layers (edMaxTimes) and the lists of
// one element layer (the element-layer buttons). The layer set
// (plugin/host/VORAXTableLists.h) makes the changes, as marks that reach the
// host at the next host update.
#ifndef VORAX_PLUGIN_DIALOG_TABLELAYERLISTS_H
#define VORAX_PLUGIN_DIALOG_TABLELAYERLISTS_H

namespace vorax_gui {

class TTableLayerLists {
 public:
  virtual ~TTableLayerLists() = default;
  // Count more periods: each time-varying layer gains as many period lists.
  virtual void AddPeriodLists(int Count) = 0;
  // Count fewer: each loses its last lists that are not deleted yet.
  virtual void DeletePeriodLists(int Count) = 0;
  // A new element layer's lists: after the last element layer, or (Insert)
  // before element layer Row.
  virtual void AddElementLayerLists(bool Insert, int Row) = 0;
  // The lists of element layer Row.
  virtual void DeleteElementLayerLists(int Row) = 0;
};

}  // namespace vorax_gui

#endif
