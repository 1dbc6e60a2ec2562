// The numbered groups of module arrays, each listed once with its arrays and their bounds.
//
// A new run allocates a group where its sizes become known (allocate_new_run,
// called by the stage that computes them, under that stage's conditions), the
// restart loader allocates every group a restart has at once, and the closing
// stage releases them (release_array_groups). Adding an array to a group is one
// line in its group's list in array_groups.cpp.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <type_traits>

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/sim.h"

namespace vorax {

// What a group hands each of its arrays: the array, its bounds and the value
// its elements start with.
class ArrayVisitor {
 public:
  virtual ~ArrayVisitor() = default;
  virtual ArrayVisitor& operator()(Array1<real8>& a, Bounds b1, real8 fill = 0) = 0;
  virtual ArrayVisitor& operator()(Array1<int4>& a, Bounds b1, int4 fill = 0) = 0;
  virtual ArrayVisitor& operator()(Array2<real8>& a, Bounds b1, Bounds b2, real8 fill = 0) = 0;
  virtual ArrayVisitor& operator()(Array2<int4>& a, Bounds b1, Bounds b2, int4 fill = 0) = 0;
  virtual ArrayVisitor& operator()(Array3<bool>& a, Bounds b1, Bounds b2, Bounds b3, bool fill = false) = 0;

  // An upper bound that is the product of two counts. One beyond a 32-bit
  // bound cannot be allocated: an allocating visitor stops the program here.
  int4 product(int4 a, int4 b);

 protected:
  virtual void beyond_a_bound() {}
};

// The bounds of an array of rank R, one per dimension (R is not deduced from them).
template <int R>
using ArrayBounds = std::type_identity_t<std::array<Bounds, R>>;

// A visitor written once for every array type: Impl has a public
//   template <class T, int R>
//   void visit(Array<T, R>& a, const ArrayBounds<R>& bounds, const T& fill);
template <class Impl>
class EachArrayVisitor : public ArrayVisitor {
 public:
  ArrayVisitor& operator()(Array1<real8>& a, Bounds b1, real8 fill) override { return one(a, {b1}, fill); }
  ArrayVisitor& operator()(Array1<int4>& a, Bounds b1, int4 fill) override { return one(a, {b1}, fill); }
  ArrayVisitor& operator()(Array2<real8>& a, Bounds b1, Bounds b2, real8 fill) override {
    return one(a, {b1, b2}, fill);
  }
  ArrayVisitor& operator()(Array2<int4>& a, Bounds b1, Bounds b2, int4 fill) override {
    return one(a, {b1, b2}, fill);
  }
  ArrayVisitor& operator()(Array3<bool>& a, Bounds b1, Bounds b2, Bounds b3, bool fill) override {
    return one(a, {b1, b2, b3}, fill);
  }

 private:
  template <class T, int R>
  ArrayVisitor& one(Array<T, R>& a, const ArrayBounds<R>& bounds, const T& fill) {
    static_cast<Impl&>(*this).visit(a, bounds, fill);
    return *this;
  }
};

// The groups in the order of the table, which is the order of the restart's
// allocation and of both release lists.
enum class ArrayGroup : int {
  Print,                    // print masks and work, coordinates, boundary codes
  State,                    // dependent variables, velocities, residuals
  InitialWaterTable,        // mg2.hwt, a new run's input
  Zones,                    // porous-media zone properties and ranges
  ZoneMask,                 // mcg.xd_mask
  TopLayers,                // mcg.ktr, a new run's work
  Elements,                 // conductances, face areas, pore volumes, storage
  Wells,                    // well locations, completion, riser data
  WellFlows,                // well indices, layer flows, well-bore state and sums
  SpecifiedValues,          // specified-value cells
  Fluxes,                   // specified-flux cells
  Leakages,                 // leakage cells
  Evapotranspiration,       // evapotranspiration cells
  EvapotranspirationInput,  // mg2.ulsetb, ubetb, uxx, a new run's input
  AquiferInfluence,         // aquifer-influence cells
  AquiferInfluenceFactors,  // mg2.uvaifc, a new run's input
  HeatConductionNodes,      // mcb.zhcbc, the outer grid
  HeatConduction,           // heat-conduction cells and their profiles
  Neighbours,               // mcs.cin
  DirectOrderings,          // orderings and envelope pointers of the direct solver
  DirectMatrix,             // the direct solver's reduced matrix
  IterativeOrderings,       // orderings of the iterative solvers
  ReducedPattern,           // mcs.cir, cirh, cirl: the pattern of the reduced black rows
  IterativeWork,            // the iterative solvers' work
  Matrix,                   // the assembled equations
  FreeSurface,              // free-surface cells, head print work
};

// new_run_release values that are not numbers.
inline constexpr std::string_view kKept = "";        // not released: lives to the end of the program
inline constexpr std::string_view kUnnumbered = "-";  // released; a failure is not reported

struct ArrayGroupEntry {
  ArrayGroup group;
  // The new run's allocation line: " Array allocation failed: " + new_run.
  std::string_view new_run;
  // Its number in a new run's release list (" Array deallocation failed:
  // closef, number " + it), or kKept or kUnnumbered. Consecutive groups of
  // one number are released as one group: its first missing array ends it.
  std::string_view new_run_release;
  // Its number on a restart, for the allocation ("read1, number 8R") and the
  // release; empty for what only a new run has.
  std::string_view restart;
  // Whether the group exists, on a restart and at the close of either run;
  // a new run allocates it wherever its stage calls allocate_new_run.
  bool (*present)(const Sim& s);
  // Hands every array of the group to v with its bounds from the modules;
  // `envelope` is the direct solver's envelope length.
  void (*arrays)(Sim& s, int4 envelope, ArrayVisitor& v);
  // The restart's release line where it is not the usual one.
  std::string_view restart_release_line = {};
};

// Every group, in the order of ArrayGroup.
std::span<const ArrayGroupEntry> array_groups();
const ArrayGroupEntry& array_group(ArrayGroup g);

// Allocates the group as a new run does, sized by the modules as they are
// now; a failure stops the program with the group's new-run line.
void allocate_new_run(Sim& s, ArrayGroup g, int4 envelope = 0);

// Allocates the group, array by array; a failure stops the program with the
// line " Array allocation failed: " + where.
void allocate_group(Sim& s, const ArrayGroupEntry& g, std::string_view where, int4 envelope);

// Releases the arrays of the group in order, whatever its condition, as
// release() does: false when one is not allocated.
bool release_group(Sim& s, ArrayGroup g);

// Releases every group the run has, a restart by its restart numbers, a new
// run by its release numbers; a group that cannot be released whole is
// reported on the terminal and the next groups are released all the same.
void release_array_groups(Sim& s);

}  // namespace vorax
