// The simulator's file units, by the numbers its listings and stages are known by.
#pragma once

namespace vorax {

enum class Unit : int {
  Plot = 7,      // "Plot."
  Rst = 8,       // "Rst." + output id: this run's checkpoints (unformatted)
  RstIn = 9,     // "Rst." + restart id: the checkpoint to restart from (unformatted)
  Input = 10,    // the input data file
  Rde = 11,      // "Rde." read echo
  Pmap = 13,     // "Pmap."
  Vmap = 14,     // "Vmap."
  Scratch = 15,  // comment-free copy of the input
  Out = 16,      // "Out." main listing
  Op = 21,       // "O.p."
  Oc = 22,       // "O.c."
  Ovel = 23,     // "O.vel."
  Owel = 24,     // "O.wel."
  Obal = 25,     // "O.bal."
  Okd = 26,      // "O.kd."
  Obcf = 27,     // "O.bcf."
  Clog = 28,     // "Clog." calculation log
  Ot = 29,       // "O.t."
  Od = 30,       // "O.d."
  Ovs = 31,      // "O.vs."
  Bcnfr = 32,    // "Bcnfr." (unformatted)
  Pmap2 = 33,    // "Pmap2."
  Pzon = 34,     // "Pzon."
};

}  // namespace vorax
