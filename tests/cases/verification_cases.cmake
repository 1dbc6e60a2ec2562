# Verification cases of the numerical core. Each runs vorax on its inputs:
# case.<name> checks through run_case.cmake that the run goes to its THRU
# record and ends normally at the last time and step; check.<name> checks
# through run_check_case.cmake the numbers of the listings and map files
# against the analytic answers (check_case.cpp).
add_executable(check_case check_case.cpp)

# name, then the answers files of its runs.
set(verification_cases
  "advection_dispersion answers"
  "decay answers"
  "heat_conduction answers"
  "hydrostatic_stillness answers"
  "leakage_theta1 answers"
  "leakage_theta_half answers"
  "restart_equivalence answers answers_restart"
  "rz_hot_injection answers answers_half answers_limited"
  "rz_signs answers answers_production"
  "rz_theis answers"
  "rz_theis_half answers"
  "rz_three_layers answers"
  "rz_two_layers answers"
  "solver_equivalence answers_1 answers_3 answers_5"
  "unconfined_flow answers"
  "well_shut_in answers answers_grid"
)
foreach(entry IN LISTS verification_cases)
  string(REPLACE " " ";" entry "${entry}")
  list(POP_FRONT entry case)
  add_test(NAME case.${case}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vorax> -DCASE=${CMAKE_CURRENT_SOURCE_DIR}/${case}
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${case} -P ${CMAKE_CURRENT_SOURCE_DIR}/run_case.cmake)
  string(REPLACE ";" "\\;" runs "${entry}")
  add_test(NAME check.${case}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vorax> -DCHECK=$<TARGET_FILE:check_case>
            -DCASE=${CMAKE_CURRENT_SOURCE_DIR}/${case} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/check_${case}
            -DRUNS=${runs} -P ${CMAKE_CURRENT_SOURCE_DIR}/run_check_case.cmake)
endforeach()
