# Runs the program's rules self-test (KV_TEST_MOTEUR=1 in the environment)
# and passes when it exits with status 0 and its last line is the "OK" summary.
execute_process(COMMAND ${PROGRAMME} OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE statut)
message("${sortie}")
string(STRIP "${sortie}" sortie)
string(REGEX MATCH "[^\n]*$" derniere "${sortie}")
if(NOT statut EQUAL 0 OR NOT derniere MATCHES "^OK · [0-9]+ vérifications$")
  message(FATAL_ERROR "auto-test du moteur en échec (statut ${statut}) : ${derniere}\n${erreurs}")
endif()
