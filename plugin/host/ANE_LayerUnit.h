// The plug-in's mirror of the host layers it manages: layers with their
// parameters, in lists that repeat per element layer, time period or node
// layer. The objects write the host's layer and parameter templates, record
// every change the dialog makes as a status or an index change, and apply
// exactly those changes to the host, in an order in which no host name is
// ever taken twice.
//
// Ownership runs both ways: a list owns its members and frees them last
// first; a member freed by itself (delete, Delete, FreeByStatus) leaves its
// list. A constructor that raises leaves nothing behind in the list.
//
// Classes are passed as descriptors (TParamClass, TLayerClass): the name the
// host and the allowed-name lists know the class by, its base and its virtual
// constructor. A descriptor may be a derived struct carrying more data for a
// generic object class; the factory receives the descriptor it was called on.
#ifndef VORAX_PLUGIN_HOST_ANE_LAYERUNIT_H
#define VORAX_PLUGIN_HOST_ANE_LAYERUNIT_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/platform/ane_abi.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {

// Status of every layer, parameter and list.
using TStatus = uint8_t;
inline constexpr TStatus kPresent = 0;           // the host has it
inline constexpr TStatus kNew = 1;               // still to be added
inline constexpr TStatus kMarkedForRemoval = 2;  // to be removed at the next update

// ---- exceptions: each marks a programming error in the layer set

class EInvalidParameter : public Exception {
 public:
  EInvalidParameter();
};
class EInvalidLayer : public Exception {
 public:
  EInvalidLayer();
};
class EInvalidParameterListOwner : public Exception {
 public:
  EInvalidParameterListOwner();
};
class EInvalidLayerListOwner : public Exception {
 public:
  EInvalidLayerListOwner();
};
class ELayerNotFound : public Exception {
 public:
  explicit ELayerNotFound(std::string_view LayerName);
};
class EInvalidName : public Exception {
 public:
  explicit EInvalidName(std::string_view Name);
};

// A string list that refuses a line it already holds (case ignored) with EInvalidName.
class TTestStringList : public TStringList {
 public:
  using TStringList::TStringList;
  int Add(std::string line) override;
  void Insert(int index, std::string line) override;
};

// The root of the layer model, so that owners can be told apart.
class TLayerModelObject {
 public:
  TLayerModelObject() = default;
  TLayerModelObject(const TLayerModelObject&) = delete;
  TLayerModelObject& operator=(const TLayerModelObject&) = delete;
  virtual ~TLayerModelObject() = default;
};

class T_ANE_Param;
class T_ANE_ParameterList;
class T_ANE_IndexedParameterList;
class T_ANE_ListOfIndexedParameterLists;
class T_ANE_MapsLayer;
class T_ANE_Layer;
class T_ANE_LayerList;
class T_ANE_IndexedLayerList;
class T_ANE_ListOfIndexedLayerLists;
class TLayerStructure;

// ---- lock options, one bit each

using TParamLockSet = uint16_t;
struct TParamLock {
  static constexpr TParamLockSet LockName = 1;
  static constexpr TParamLockSet LockUnits = 2;
  static constexpr TParamLockSet LockType = 4;
  static constexpr TParamLockSet LockInfo = 8;
  static constexpr TParamLockSet LockDefVal = 16;
  static constexpr TParamLockSet DontOverride = 32;
  static constexpr TParamLockSet InhibitDelete = 64;
  static constexpr TParamLockSet LockKind = 128;       // written from host 4.2d on
  static constexpr TParamLockSet DontEvalColor = 256;  // written from host 4.2g on
};

using TLayerLockSet = uint8_t;
struct TLayerLock {
  static constexpr TLayerLockSet LockName = 1;
  static constexpr TLayerLockSet LockUnits = 2;
  static constexpr TLayerLockSet LockType = 4;
  static constexpr TLayerLockSet LockInfo = 8;
  static constexpr TLayerLockSet LockInterpMethod = 16;  // "Lock Eval Alg" before host 4.2d
  static constexpr TLayerLockSet LockAllParams = 32;
  static constexpr TLayerLockSet InhibitDelete = 64;
};

// ---- class descriptors

// What a class is known by: its name in the host and in allowed-name lists,
// its base, and its virtual constructor (null for an abstract class). Self is
// the descriptor class, whose factories receive the descriptor they were
// called on, so that one object class can serve many descriptors.
template <class Self, class Object, class OwnerList>
class TClassDescriptor {
 public:
  using Factory = Object* (*)(const Self& cls, OwnerList* Owner, int Position);
  constexpr TClassDescriptor(std::string_view name, const Self* base, Factory factory)
      : name_(name), base_(base), factory_(factory) {}

  const Self* Base() const { return base_; }
  // This class or one derived from it.
  bool InheritsFrom(const Self& other) const {
    for (const Self* c = static_cast<const Self*>(this); c != nullptr; c = c->Base())
      if (c == &other) return true;
    return false;
  }
  // A new object of this class at Position in Owner (appended when Position
  // is outside the list); Owner owns it.
  Object* Create(OwnerList* Owner, int Position = -1) const {
    if (factory_ == nullptr) throw Exception("The class " + std::string(name_) + " cannot be created");
    return factory_(static_cast<const Self&>(*this), Owner, Position);
  }

 protected:
  std::string_view name_;

 private:
  const Self* base_;
  Factory factory_;
};

// Create raises EInvalidParameter when Owner does not allow the class.
class TParamClass : public TClassDescriptor<TParamClass, T_ANE_Param, T_ANE_ParameterList> {
 public:
  using TClassDescriptor::TClassDescriptor;
  // Identifies the class within a list: allowed names, look-ups, sorting.
  std::string_view ParameterName() const { return name_; }
};

// Create raises EInvalidLayer when Owner does not allow the class.
class TLayerClass : public TClassDescriptor<TLayerClass, T_ANE_MapsLayer, T_ANE_LayerList> {
 public:
  using TClassDescriptor::TClassDescriptor;
  std::string_view LayerName() const { return name_; }
};

// The factories of classes whose constructor takes (descriptor, owner, position).
template <class T>
T_ANE_Param* ConstructParam(const TParamClass& cls, T_ANE_ParameterList* Owner, int Position) {
  return new T(cls, Owner, Position);
}
template <class T>
T_ANE_MapsLayer* ConstructLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position) {
  return new T(cls, Owner, Position);
}

// ---- parameters

class T_ANE_Param : public TLayerModelObject {
 public:
  static const TParamClass Class;  // "New Parameter", abstract

  // Inserts itself into Owner; raises EInvalidParameter (leaving nothing in
  // Owner) when Owner's allowed names lack cls's name.
  T_ANE_Param(const TParamClass& cls, T_ANE_ParameterList* Owner, int Position);
  ~T_ANE_Param() override;

  const TParamClass& ParamClass() const { return class_; }
  std::string ParameterName() const { return std::string(class_.ParameterName()); }
  T_ANE_ParameterList* Owner() const { return owner_; }

  bool UnitsChanged = false;  // the units must be sent again
  TStatus Status = kNew;
  bool ValueChanged = false;  // the expression must be sent again
  TParamLockSet Lock = TParamLock::LockName | TParamLock::LockType | TParamLock::InhibitDelete;
  bool HasExpression = false;
  bool NotLayerParam = false;  // the parameter type text stays empty

  virtual std::string ValueType() const = 0;
  virtual std::string ParameterType() const;
  virtual std::string Value() const;  // the default value or expression
  virtual std::string OldIndexText() const;
  virtual std::string IndexText() const;
  virtual std::string RootName() const;
  virtual std::string NamePrefix() const { return {}; }
  virtual std::string NameSuffix() const { return {}; }
  virtual std::string NameTail() const { return {}; }
  virtual std::string Units() const { return {}; }

  // Prefix, root, suffix, index and tail: the name the host knows once the
  // update is through; the old name carries the old index.
  std::string FullName() const;
  std::string OldFullName() const;

  // Writing the template clears UnitsChanged.
  std::string TemplateText(ANE_HANDLE Host);
  // The lock line, empty when no option is written on this host.
  std::string LockText(ANE_HANDLE Host) const;

  // The host's index of the parameter in Layer, -1 when Layer is 0 or the host has none.
  int32_t FindInHost(ANE_HANDLE Host, bool UseOldName, ANE_HANDLE Layer) const;
  void RemoveFromHost(ANE_HANDLE Host, ANE_HANDLE Layer);
  void RenameReindexed(ANE_HANDLE Host, ANE_HANDLE Layer);
  void AddToHost(ANE_HANDLE Host, ANE_HANDLE Layer);
  void SendExpression(ANE_HANDLE Host, ANE_HANDLE Layer);
  void SendUnits(ANE_HANDLE Host, ANE_HANDLE Layer, bool UseOldName);
  void MarkMissingAsNew(ANE_HANDLE Host, ANE_HANDLE Layer);

  // A new parameter is destroyed at once, any other is marked for removal.
  void Delete();
  void Undelete();
  void FreeIfStatus(TStatus S);
  void SetValueChanged(bool Flag) { ValueChanged = Flag; }

  // The layer that holds the parameter's list, or null.
  T_ANE_Layer* Layer() const;
  // The nearest present parameter before this one in its layer, in the
  // reverse of the layer template's order; null when there is none.
  T_ANE_Param* PresentPredecessor() const;

 private:
  const TParamClass& class_;
  T_ANE_ParameterList* owner_;
};

// A parameter of an information layer.
class T_ANE_LayerParam : public T_ANE_Param {
 public:
  static const TParamClass Class;
  T_ANE_LayerParam(const TParamClass& cls, T_ANE_ParameterList* Owner, int Position);
  uint8_t ValueTypeCode = 1;  // 0 String, 1 Real, 2 Integer, 3 Boolean
  std::string ValueType() const override;
};

// A parameter of a grid layer.
class T_ANE_GridParam : public T_ANE_LayerParam {
 public:
  static const TParamClass Class;
  T_ANE_GridParam(const TParamClass& cls, T_ANE_ParameterList* Owner, int Position);
  uint8_t ParamTypeCode = 1;  // 0 Layer, 1 Block
  std::string ParameterType() const override;
};

// ---- parameter lists

class T_ANE_ParameterList : public TLayerModelObject {
 public:
  // Owner: a T_ANE_Layer or a T_ANE_ListOfIndexedParameterLists, else
  // EInvalidParameterListOwner.
  explicit T_ANE_ParameterList(TLayerModelObject* Owner);
  ~T_ANE_ParameterList() override;

  TLayerModelObject* Owner() const { return owner_; }
  bool NeverFilled = true;  // cleared when a parameter is created in the list
  TStatus Status = kNew;
  TTestStringList AllowedNames;  // in their order; empty allows any name

  // Raw positions, members marked for removal included; EListError outside.
  int Count() const { return static_cast<int>(items_.size()); }
  T_ANE_Param* GetItem(int Index) const;
  int IndexOf(const T_ANE_Param* Param) const;
  // The first parameter of that class name (compared exactly); null when none.
  T_ANE_Param* FindByName(std::string_view Name) const;
  T_ANE_Param* FindByName(const TParamClass& cls) const { return FindByName(cls.ParameterName()); }
  T_ANE_Layer* Layer() const;

  std::string TemplateText(ANE_HANDLE Host);
  void SetStatus(TStatus S);
  virtual void FreeByStatus(TStatus S);
  void DeleteMarked(ANE_HANDLE Host, ANE_HANDLE Layer);
  void AddNew(ANE_HANDLE Host, ANE_HANDLE Layer);
  void ClearNew();
  void SendExpressions(ANE_HANDLE Host, ANE_HANDLE Layer);
  void SendUnits(ANE_HANDLE Host, ANE_HANDLE Layer, bool UseOldName);
  void MarkUnitsChanged();
  void MarkMissingAsNew(ANE_HANDLE Host, ANE_HANDLE Layer);
  // Into the allowed-name order; members whose name is not allowed keep their
  // order behind the others, and nothing is dropped.
  void SortParameters();
  void DeleteAll();

 private:
  friend class T_ANE_Param;
  friend class T_ANE_ListOfIndexedParameterLists;
  // Takes Param in at Position; false, leaving it out, when its class is not allowed.
  bool Admit(T_ANE_Param* Param, int Position);
  void Detach(T_ANE_Param* Param);
  // The present members, renamed in the host.
  void RenamePresent(ANE_HANDLE Host, ANE_HANDLE Layer, bool LastFirst);

  TLayerModelObject* owner_;
  std::vector<T_ANE_Param*> items_;
};

// One list of a family that repeats per element layer, period or node layer;
// its index ends the names of its members.
class T_ANE_IndexedParameterList : public T_ANE_ParameterList {
 public:
  // Inserted at Position (appended outside 0..count-1); its index counts the
  // lists up to itself that are not marked for removal.
  T_ANE_IndexedParameterList(T_ANE_ListOfIndexedParameterLists* Owner, int Position);
  ~T_ANE_IndexedParameterList() override;

  int32_t Index = 0;     // the number the names carry now
  int32_t OldIndex = 0;  // the number the host knows
  T_ANE_ListOfIndexedParameterLists* Container() const { return container_; }
  // Destroys the whole list when the list itself has the status.
  void FreeByStatus(TStatus S) override;

 private:
  T_ANE_ListOfIndexedParameterLists* container_;
};

class T_ANE_ListOfIndexedParameterLists : public TLayerModelObject {
 public:
  explicit T_ANE_ListOfIndexedParameterLists(T_ANE_Layer* Layer);
  ~T_ANE_ListOfIndexedParameterLists() override;

  T_ANE_Layer* Layer() const { return layer_; }
  int Count() const { return static_cast<int>(items_.size()); }
  T_ANE_IndexedParameterList* GetItem(int Index) const;
  int IndexOf(const T_ANE_IndexedParameterList* List) const;
  // The I-th list (from 0) not marked for removal, null when there is none;
  // its raw position, -1 when there is none.
  T_ANE_IndexedParameterList* GetNonDeletedItem(int I) const;
  int RawIndexOfNonDeleted(int I) const;

  std::string TemplateText(ANE_HANDLE Host);
  void SetStatus(TStatus S);
  void FreeByStatus(TStatus S);
  void DeleteMarked(ANE_HANDLE Host, ANE_HANDLE Layer);
  void AddNew(ANE_HANDLE Host, ANE_HANDLE Layer);
  void ClearNew();
  void SendExpressions(ANE_HANDLE Host, ANE_HANDLE Layer);
  void SendUnits(ANE_HANDLE Host, ANE_HANDLE Layer, bool UseOldName);
  void MarkUnitsChanged();
  void MarkMissingAsNew(ANE_HANDLE Host, ANE_HANDLE Layer);
  void SortParameters();
  void RenumberIndexedLists();
  void CommitIndexes();
  // Renames the parameters of the present lists whose index changed: lists
  // that move up from the last, then lists that move down from the first.
  void RenameReindexed(ANE_HANDLE Host, ANE_HANDLE Layer);
  // The same rule as T_ANE_Layer::AddOrRemoveParameter in every list.
  void AddOrRemoveParameter(const TParamClass& cls, bool Wanted);

 private:
  friend class T_ANE_IndexedParameterList;
  T_ANE_Layer* layer_;
  std::vector<T_ANE_IndexedParameterList*> items_;
};

// ---- layers

class T_ANE_MapsLayer : public TLayerModelObject {
 public:
  static const TLayerClass Class;  // "Maps"

  // Inserts itself into Owner; raises EInvalidLayer (leaving nothing in
  // Owner) when Owner's allowed names lack cls's name.
  T_ANE_MapsLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position);
  ~T_ANE_MapsLayer() override;

  const TLayerClass& LayerClass() const { return class_; }
  std::string LayerName() const { return std::string(class_.LayerName()); }
  T_ANE_LayerList* Owner() const { return owner_; }

  TStatus Status = kNew;
  std::string LayerType = "Maps";
  bool Visible = true;
  TLayerLockSet Lock = TLayerLock::LockName | TLayerLock::LockType | TLayerLock::InhibitDelete;
  int32_t CopyNumber = 0;  // ends the name when not 0

  virtual std::string DomainDensityText() const { return {}; }
  virtual std::string InterpretationText() const { return {}; }
  virtual std::string ParametersText(ANE_HANDLE) { return {}; }
  virtual void SetParametersStatus(TStatus) {}
  // Destroys the layer when it has the status.
  virtual void FreeByStatus(TStatus S);
  virtual void RenumberIndexedLists() {}
  virtual void CommitIndexes() {}
  virtual void DeleteMarkedParameters(ANE_HANDLE) {}
  virtual void RenameReindexedParameters(ANE_HANDLE) {}
  virtual void AddNewParameters(ANE_HANDLE) {}
  virtual void ClearNewParameters() {}
  virtual void SortParameters() {}
  virtual void SetParameterExpressions(ANE_HANDLE) {}
  virtual std::string TemplateLinesText() const { return {}; }
  virtual std::string ReverseXText(ANE_HANDLE) const { return {}; }
  virtual std::string ReverseYText(ANE_HANDLE) const { return {}; }
  virtual std::string Units() const { return {}; }
  // One more period list (the time-varying layers).
  virtual void AddTimeParameters() {}
  virtual std::string NamePrefix() const { return {}; }
  virtual std::string NameTail() const;
  virtual std::string NameSuffix() const { return {}; }
  // A present layer the host lacks becomes new.
  virtual void MarkMissingAsNew(ANE_HANDLE Host);

  // The owner's index when it is an element-layer list, else empty.
  std::string IndexText() const;
  std::string OldIndexText() const;
  std::string FullName() const;
  std::string OldFullName() const;

  std::string TemplateText(ANE_HANDLE Host);
  std::string LockText(ANE_HANDLE Host) const;

  // The host's handle, 0 when Host is 0 or the host has no such layer.
  ANE_HANDLE FindInHost(ANE_HANDLE Host) const;
  ANE_HANDLE FindInHostByOldName(ANE_HANDLE Host) const;
  void RemoveFromHost(ANE_HANDLE Host);
  void RenameReindexed(ANE_HANDLE Host);
  // A new layer goes into the host with its parameters, after its nearest present predecessor.
  void AddToHost(ANE_HANDLE Host);

  // The nearest present layer before this one in the whole structure; null when none.
  T_ANE_MapsLayer* PresentPredecessor() const;
  // The structure that holds the layer's list, null when the list is not in one.
  TLayerStructure* Structure() const;

  void Delete();
  void Undelete();

 private:
  const TLayerClass& class_;
  T_ANE_LayerList* owner_;
};

class T_ANE_GroupLayer : public T_ANE_MapsLayer {
 public:
  static const TLayerClass Class;  // "New Group Layer"
  T_ANE_GroupLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position);
};

// A layer with parameters: an unindexed list, one list per element layer and
// one per period (or per node layer on the grid layer).
class T_ANE_Layer : public T_ANE_MapsLayer {
 public:
  static const TLayerClass Class;  // "New Layer"
  T_ANE_Layer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position);
  ~T_ANE_Layer() override;

  T_ANE_ParameterList& ParamList() const { return *param_list_; }
  T_ANE_ListOfIndexedParameterLists& UnitParamLists() const { return *unit_param_lists_; }
  T_ANE_ListOfIndexedParameterLists& TimeParamLists() const { return *time_param_lists_; }

  std::string Units() const override { return "Units"; }
  std::string ParametersText(ANE_HANDLE Host) override;
  void SetParametersStatus(TStatus S) override;
  void FreeByStatus(TStatus S) override;
  void RenumberIndexedLists() override;
  void CommitIndexes() override;
  void DeleteMarkedParameters(ANE_HANDLE Host) override;
  void RenameReindexedParameters(ANE_HANDLE Host) override;
  void AddNewParameters(ANE_HANDLE Host) override;
  void ClearNewParameters() override;
  void SortParameters() override;
  void SetParameterExpressions(ANE_HANDLE Host) override;
  void MarkMissingAsNew(ANE_HANDLE Host) override;

  // The units of every marked parameter: the unindexed list last first, then
  // each indexed list in order, last first.
  void SendUnits(ANE_HANDLE Host, bool UseOldName);
  void MarkUnitsChanged();

  // The parameter of that class in the list: wanted and found, undeleted;
  // wanted and missing, created and appended; unwanted and found, deleted.
  void AddOrRemoveParameter(const TParamClass& cls, bool Wanted);
  void AddOrRemoveUnitParameter(const TParamClass& cls, bool Wanted);
  void AddOrRemoveTimeParameter(const TParamClass& cls, bool Wanted);
  void SetParameterChanged(const TParamClass& cls, std::string_view ParamName, bool Flag);
  void SetTimeParameterChanged(const TParamClass& cls, std::string_view ParamName, bool Flag);

 private:
  std::unique_ptr<T_ANE_ParameterList> param_list_;
  std::unique_ptr<T_ANE_ListOfIndexedParameterLists> unit_param_lists_;
  std::unique_ptr<T_ANE_ListOfIndexedParameterLists> time_param_lists_;
};

// Names of the domain outline and density layers.
inline constexpr std::string_view kDomainOutlineLayerName = "Domain Outline";
inline constexpr std::string_view kDensityLayerName = "Density";

class T_ANE_InfoLayer : public T_ANE_Layer {
 public:
  static const TLayerClass Class;  // "New Information Layer"
  T_ANE_InfoLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position);
  uint8_t InterpMethod = 0;  // 0 Nearest, 1 Exact, 2 Interpolate
  std::string InterpretationText() const override;
};

class T_ANE_DomainOutlineLayer : public T_ANE_InfoLayer {
 public:
  static const TLayerClass Class;  // "Domain Outline"
  T_ANE_DomainOutlineLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position);
  std::string Units() const override { return "Density"; }
};

class T_ANE_DensityLayer : public T_ANE_InfoLayer {
 public:
  static const TLayerClass Class;  // "Density"
  using T_ANE_InfoLayer::T_ANE_InfoLayer;
  std::string Units() const override { return {}; }
};

class T_ANE_DataLayer : public T_ANE_InfoLayer {
 public:
  static const TLayerClass Class;  // "Data"
  T_ANE_DataLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position);
  std::string Units() const override { return {}; }
};

class T_ANE_TriMeshLayer : public T_ANE_Layer {
 public:
  static const TLayerClass Class;  // "TriMesh"
  T_ANE_TriMeshLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position);
  std::string DomainLayerName = std::string(kDomainOutlineLayerName);
  std::string DensityLayerName = std::string(kDensityLayerName);
  TStringList TemplateLines;  // written with every double quote escaped
  std::string DomainDensityText() const override;
  std::string TemplateLinesText() const override;
};

class T_ANE_GridLayer : public T_ANE_TriMeshLayer {
 public:
  static const TLayerClass Class;  // "Grid"
  T_ANE_GridLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position);
  bool ReverseX = false;
  bool ReverseY = false;
  // Written from host 4.2e on.
  std::string ReverseXText(ANE_HANDLE Host) const override;
  std::string ReverseYText(ANE_HANDLE Host) const override;
};

// ---- layer lists

class T_ANE_LayerList : public TLayerModelObject {
 public:
  // Owner: a TLayerStructure or a T_ANE_ListOfIndexedLayerLists, else EInvalidLayerListOwner.
  explicit T_ANE_LayerList(TLayerModelObject* Owner);
  ~T_ANE_LayerList() override;

  TStatus Status = kNew;
  TLayerModelObject* Owner() const { return owner_; }
  bool NeverFilled = true;
  TTestStringList AllowedNames;

  int Count() const { return static_cast<int>(items_.size()); }
  T_ANE_MapsLayer* GetItem(int Index) const;
  int IndexOf(const T_ANE_MapsLayer* Layer) const;
  // The first layer of that class name (compared exactly, without index); null when none.
  T_ANE_MapsLayer* GetLayerByName(std::string_view Name) const;
  // The nearest present layer before Layer, or the last present layer when
  // Layer is not in the list; null when there is none.
  T_ANE_MapsLayer* PresentPredecessor(const T_ANE_MapsLayer* Layer) const;

  std::string TemplateText(ANE_HANDLE Host);
  void SetStatus(TStatus S);
  virtual void FreeByStatus(TStatus S);
  void DeleteMarked(ANE_HANDLE Host);
  void AddNew(ANE_HANDLE Host);
  void SendUnits(ANE_HANDLE Host, bool UseOldName);
  void MarkUnitsChanged();
  void MarkMissingAsNew(ANE_HANDLE Host);
  void RenumberIndexedLists();
  void CommitIndexes();
  void DeleteMarkedParameters(ANE_HANDLE Host);
  void RenameReindexedParameters(ANE_HANDLE Host);
  void AddNewParameters(ANE_HANDLE Host);
  void SortParameters();
  void SetParameterExpressions(ANE_HANDLE Host);
  void SortLayers();

  void DeleteAll();
  // The layer of that class and name: wanted and found, undeleted; wanted and
  // missing, created and appended; unwanted and found, deleted.
  void AddOrRemoveLayer(const TLayerClass& LayerClass, bool Wanted);
  // The parameter rule of T_ANE_Layer on the layer of LayerClass; a missing
  // layer raises ELayerNotFound when wanted, unless the list is marked for removal.
  void AddOrRemoveParameter(const TLayerClass& LayerClass, const TParamClass& ParamClass,
                            bool Wanted);
  void AddOrRemoveUnitParameter(const TLayerClass& LayerClass, const TParamClass& ParamClass,
                                bool Wanted);
  void AddOrRemoveTimeParameter(const TLayerClass& LayerClass, const TParamClass& ParamClass,
                                bool Wanted);
  void SetParameterChanged(const TLayerClass& LayerClass, const TParamClass& ParamClass, bool Flag,
                           std::string_view ParamName);
  void SetTimeParameterChanged(const TLayerClass& LayerClass, const TParamClass& ParamClass,
                               bool Flag, std::string_view ParamName);

 private:
  friend class T_ANE_MapsLayer;
  friend class T_ANE_ListOfIndexedLayerLists;
  bool Admit(T_ANE_MapsLayer* Layer, int Position);
  void Detach(T_ANE_MapsLayer* Layer);
  // The layer of that class and name, null when none.
  T_ANE_MapsLayer* Find(const TLayerClass& LayerClass) const;
  // The layer with parameters of that class, or null after raising or not as the rule says.
  T_ANE_Layer* LayerForParameter(const TLayerClass& LayerClass, bool Wanted) const;
  void RenamePresent(ANE_HANDLE Host);

  TLayerModelObject* owner_;
  std::vector<T_ANE_MapsLayer*> items_;
};

// The layers of one element layer (or of the bottom node layer).
class T_ANE_IndexedLayerList : public T_ANE_LayerList {
 public:
  T_ANE_IndexedLayerList(T_ANE_ListOfIndexedLayerLists* Owner, int Position);
  ~T_ANE_IndexedLayerList() override;

  int32_t Index = 0;
  int32_t OldIndex = 0;
  T_ANE_ListOfIndexedLayerLists* Container() const { return container_; }
  void FreeByStatus(TStatus S) override;

 private:
  T_ANE_ListOfIndexedLayerLists* container_;
};

class T_ANE_ListOfIndexedLayerLists : public TLayerModelObject {
 public:
  explicit T_ANE_ListOfIndexedLayerLists(TLayerStructure* Structure);
  ~T_ANE_ListOfIndexedLayerLists() override;

  TLayerStructure* Structure() const { return structure_; }
  int Count() const { return static_cast<int>(items_.size()); }
  T_ANE_IndexedLayerList* GetItem(int Index) const;
  int IndexOf(const T_ANE_IndexedLayerList* List) const;
  T_ANE_IndexedLayerList* Last() const;  // null when empty
  T_ANE_IndexedLayerList* GetNonDeletedItem(int I) const;
  int RawIndexOfNonDeleted(int I) const;

  std::string TemplateText(ANE_HANDLE Host);
  void SetStatus(TStatus S);
  void FreeByStatus(TStatus S);
  // The element-layer lists from the last to the first.
  void DeleteMarked(ANE_HANDLE Host);
  void AddNew(ANE_HANDLE Host);
  void SendUnits(ANE_HANDLE Host, bool UseOldName);
  void MarkUnitsChanged();
  void MarkMissingAsNew(ANE_HANDLE Host);
  void RenumberIndexedLists();
  void CommitIndexes();
  void DeleteMarkedParameters(ANE_HANDLE Host);
  void RenameReindexedParameters(ANE_HANDLE Host);
  void AddNewParameters(ANE_HANDLE Host);
  void SortParameters();
  void SetParameterExpressions(ANE_HANDLE Host);
  void SortLayers();
  // The present layers of the lists whose index changed get their new names:
  // lists that move up from the last, then lists that move down from the first.
  void RenameReindexedLayers(ANE_HANDLE Host);

  void AddOrRemoveLayer(const TLayerClass& LayerClass, bool Wanted);
  void AddOrRemoveParameter(const TLayerClass& LayerClass, const TParamClass& ParamClass,
                            bool Wanted);
  void AddOrRemoveTimeParameter(const TLayerClass& LayerClass, const TParamClass& ParamClass,
                                bool Wanted);

 private:
  friend class T_ANE_IndexedLayerList;
  TLayerStructure* structure_;
  std::vector<T_ANE_IndexedLayerList*> items_;
};

// ---- the layer structure of a project

class TLayerStructure : public TLayerModelObject {
 public:
  TLayerStructure();
  ~TLayerStructure() override;

  T_ANE_LayerList& PreUnitLayers() const { return *pre_unit_layers_; }
  T_ANE_ListOfIndexedLayerLists& UnitLayerLists() const { return *unit_layer_lists_; }
  T_ANE_LayerList& PostUnitLayers() const { return *post_unit_layers_; }

  // Every list, layer, parameter list and parameter gets the status; value marks cleared.
  void SetStatus(TStatus S);
  void FreeByStatus(TStatus S);
  void RenumberIndexedLists();
  void CommitIndexes();
  void DeleteMarkedLayers(ANE_HANDLE Host);
  void DeleteMarkedParameters(ANE_HANDLE Host);
  void RenameReindexedLayers(ANE_HANDLE Host);
  void RenameReindexedParameters(ANE_HANDLE Host);
  void SortLayers();
  void SortParameters();
  void MarkMissingAsNew(ANE_HANDLE Host);
  void AddNewLayers(ANE_HANDLE Host);
  void AddNewParameters(ANE_HANDLE Host);
  void SetParameterExpressions(ANE_HANDLE Host);
  void SendUnits(ANE_HANDLE Host, bool UseOldName);
  void MarkUnitsChanged();
  // Raises EInvalidName for the first layer name (with its index) or, within
  // one layer, parameter name that is taken twice, case ignored.
  void CheckUniqueNames();

  // The layer template of everything, after dropping what is marked for
  // removal and putting indexes and orders right.
  std::string WriteTemplate(ANE_HANDLE Host);
  // Applies the recorded changes to the host in a fixed order; afterwards the
  // structure mirrors the host. The wait cursor shows meanwhile.
  void UpdateHost(ANE_HANDLE Host);
  // Forgets every change since the last update.
  void DiscardChanges();

 private:
  std::unique_ptr<T_ANE_LayerList> pre_unit_layers_;
  std::unique_ptr<T_ANE_ListOfIndexedLayerLists> unit_layer_lists_;
  std::unique_ptr<T_ANE_LayerList> post_unit_layers_;
};

}  // namespace vorax_gui

#endif
