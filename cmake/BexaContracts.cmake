# Which files of src/ make up the contracts library: every feature folder's records
# (model/vo/), event classes (events/), constants (constants/) and the interfaces it offers
# others (model/I*.h, and the .cpp of an interface's own helpers). The layers below the
# features and the app above them are no feature, and contracts/ is the library's own folder.
# Read by src/contracts/CMakeLists.txt, which builds them, and by CheckIncludes.cmake, which
# holds every include to the rules of src/DEPS.
set(BEXA_NON_FEATURE_FOLDERS core platform app contracts)

# bexa_is_contract(<path from the source root> <out>)
function(bexa_is_contract path out)
    string(REGEX MATCH "^[^/]+" top "${path}")
    set(result FALSE)
    if(NOT top IN_LIST BEXA_NON_FEATURE_FOLDERS)
        if(path MATCHES "/(model/vo|events|constants)/[^/]+$" OR path MATCHES "/model/I[A-Z][^/]*\\.(h|cpp)$")
            set(result TRUE)
        endif()
    endif()
    set(${out} ${result} PARENT_SCOPE)
endfunction()
