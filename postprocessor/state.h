// The whole state of one post-processor run: its own data modules, the unit
// table and the terminal. Stages take it by reference.
#pragma once

#include "common/input/scratch_copy.h"
#include "common/io/terminal.h"
#include "common/io/units.h"
#include "postprocessor/mcb.h"
#include "postprocessor/mcc.h"
#include "postprocessor/mcch.h"
#include "postprocessor/mcg.h"
#include "postprocessor/mcn.h"
#include "postprocessor/mcp.h"
#include "postprocessor/mcv.h"

namespace talven {

struct State {
  explicit State(vorax::Terminal terminal) : term(terminal) {}

  Mcb mcb;    // b.c. cells, zone lists, zone totals
  Mcc mcc;    // run options, orientation, error flags
  Mcch mcch;  // titles, labels, zone names
  Mcg mcg;    // grid counts, zones, work mask
  Mcn mcn;    // coordinates
  Mcp mcp;    // parameters
  Mcv mcv;    // time plane

  vorax::Units io;           // every file, by unit number
  vorax::Terminal term;      // prompts and one-line messages
  vorax::LineCursor scratch; // unit 15: the comment-free copy of the zone input file
};

}  // namespace talven
