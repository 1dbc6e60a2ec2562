// A three-dimensional table as a page control: one tab page per layer, each
// holding a string grid that fills it. The control keeps one set of layout
// settings and grid events and pushes them onto every grid.
#ifndef VORAX_PLUGIN_DIALOG_STRINGGRID3D_H
#define VORAX_PLUGIN_DIALOG_STRINGGRID3D_H

#include <string_view>
#include <vector>

#include "plugin/platform/comctrls.h"
#include "plugin/platform/grids.h"

namespace vorax_gui {

class TQVNCustom3DGrid : public TPageControl {
 public:
  explicit TQVNCustom3DGrid(TComponent* owner);
  std::string_view ClassName() const override { return "TQVNCustom3DGrid"; }

  // The grids in page order: grid i sits on page i.
  const std::vector<TStringGrid*>& Grids() const { return grids_; }
  TStringGrid* GetGrid(int index) const;
  int GetGridCount() const { return static_cast<int>(grids_.size()); }
  // Deletes grids from the last while there are more, adds while fewer.
  void SetGridCount(int count);

  // A new page with its grid at the end; returns the page's index.
  virtual int AddGrid() = 0;
  virtual void DeleteGrid(int index) = 0;

  int DefaultColWidth() const { return default_col_width_; }
  void SetDefaultColWidth(int value);
  int DefaultRowHeight() const { return default_row_height_; }
  void SetDefaultRowHeight(int value);
  // A grid's fixed columns (rows) stay below its count: a grid with a single
  // column keeps none, whatever FixedCol says.
  int FixedCol() const { return fixed_col_; }
  void SetFixedCol(int value);
  int FixedRow() const { return fixed_row_; }
  void SetFixedRow(int value);
  int GridColCount() const { return grid_col_count_; }
  void SetGridColCount(int value);
  int GridRowCount() const { return grid_row_count_; }
  void SetGridRowCount(int value);
  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions value);

  // Each event reaches every grid, those there now and those added later.
  const TMovedEvent& OnColumnMoved() const { return on_column_moved_; }
  void SetOnColumnMoved(TMovedEvent event);
  const TDrawCellEvent& OnDrawCell() const { return on_draw_cell_; }
  void SetOnDrawCell(TDrawCellEvent event);
  const TGetEditEvent& OnGetEditMask() const { return on_get_edit_mask_; }
  void SetOnGetEditMask(TGetEditEvent event);
  const TGetEditEvent& OnGetEditText() const { return on_get_edit_text_; }
  void SetOnGetEditText(TGetEditEvent event);
  const TMovedEvent& OnRowMoved() const { return on_row_moved_; }
  void SetOnRowMoved(TMovedEvent event);
  const TSelectCellEvent& OnSelectCell() const { return on_select_cell_; }
  void SetOnSelectCell(TSelectCellEvent event);
  const TSetEditEvent& OnSetEditText() const { return on_set_edit_text_; }
  void SetOnSetEditText(TSetEditEvent event);
  const TNotifyEvent& OnTopLeftChanged() const { return on_top_left_changed_; }
  void SetOnTopLeftChanged(TNotifyEvent event);

 protected:
  // Gives a grid the control's settings and events.
  void ConfigureGrid(TStringGrid* grid);
  void Notification(TComponent* component, TOperation operation) override;
  std::vector<TStringGrid*> grids_;

 private:
  void ApplyFixedCounts(TStringGrid* grid) const;
  // Stores an event and hands it to every grid.
  template <class Event>
  void Spread(Event TQVNCustom3DGrid::*own, Event TCustomGrid::*theirs, Event event);

  int default_col_width_ = 64;
  int default_row_height_ = 24;
  int fixed_col_ = 1;
  int fixed_row_ = 1;
  int grid_col_count_ = 5;
  int grid_row_count_ = 5;
  TGridOptions options_ = kDefaultGridOptions;
  TMovedEvent on_column_moved_;
  TDrawCellEvent on_draw_cell_;
  TGetEditEvent on_get_edit_mask_;
  TGetEditEvent on_get_edit_text_;
  TMovedEvent on_row_moved_;
  TSelectCellEvent on_select_cell_;
  TSetEditEvent on_set_edit_text_;
  TNotifyEvent on_top_left_changed_;
};

class TQVNStringGrid3d : public TQVNCustom3DGrid {
 public:
  explicit TQVNStringGrid3d(TComponent* owner) : TQVNCustom3DGrid(owner) {}
  std::string_view ClassName() const override { return "TQVNStringGrid3d"; }

  int AddGrid() override;
  void DeleteGrid(int index) override;
};

}  // namespace vorax_gui

#endif
