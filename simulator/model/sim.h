// The whole state of one simulation: every data module, the unit table and
// the terminal. Stages take it by reference and read and write the modules
// directly (s.mcc.errexi, s.mcv.deltim).
#pragma once

#include "common/input/scratch_copy.h"
#include "common/io/terminal.h"
#include "common/io/units.h"
#include "simulator/model/mcb.h"
#include "simulator/model/mcc.h"
#include "simulator/model/mcch.h"
#include "simulator/model/mcg.h"
#include "simulator/model/mcm.h"
#include "simulator/model/mcn.h"
#include "simulator/model/mcp.h"
#include "simulator/model/mcs.h"
#include "simulator/model/mcs2.h"
#include "simulator/model/mct.h"
#include "simulator/model/mcv.h"
#include "simulator/model/mcw.h"
#include "simulator/model/mg2.h"
#include "simulator/model/mg3.h"

namespace vorax {

struct Sim {
  explicit Sim(Terminal terminal) : term(terminal) {}

  Mcb mcb;    // boundary conditions
  Mcc mcc;    // run, print and time control; error flags
  Mcch mcch;  // titles, labels, release name, rulers
  Mcg mcg;    // grid counts, zones, face areas
  Mcm mcm;    // matrix coefficients and right-hand sides
  Mcn mcn;    // node coordinates
  Mcp mcp;    // physical parameters, properties, tables, conversion factors
  Mcs mcs;    // solver orderings and control
  Mcs2 mcs2;  // solver work
  Mct mct;    // print work
  Mcv mcv;    // dependent variables, time, balances
  Mcw mcw;    // wells and risers
  Mg2 mg2;    // static per-cell input
  Mg3 mg3;    // transient per-cell input of the current period

  Units io;           // every file, by unit number
  Terminal term;      // prompts and one-line messages
  LineCursor scratch; // unit 15: the comment-free copy of the input data file
};

}  // namespace vorax
