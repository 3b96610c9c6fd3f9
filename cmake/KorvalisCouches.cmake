# Writes the link graph of the project's libraries (and of the imported
# libraries they reach) to a file the layering test reads. Called once every
# library is declared.
function(kv_ecrire_graphe_liens fichier)
  get_property(cibles GLOBAL PROPERTY KV_BIBLIOTHEQUES)
  get_property(importees DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY IMPORTED_TARGETS)
  set(contenu "")
  foreach(c ${cibles})
    string(APPEND contenu "${c}=$<JOIN:$<TARGET_PROPERTY:${c},LINK_LIBRARIES>,;>\n")
  endforeach()
  foreach(c ${importees})
    string(APPEND contenu "${c}=$<JOIN:$<TARGET_PROPERTY:${c},INTERFACE_LINK_LIBRARIES>,;>\n")
  endforeach()
  file(GENERATE OUTPUT ${fichier} CONTENT "${contenu}")
endfunction()
