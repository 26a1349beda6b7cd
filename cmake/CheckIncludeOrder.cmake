# Checks that folders include one way: no source includes a header of a folder that comes later.
#   cmake -DROOT=<checkout> -P cmake/CheckIncludeOrder.cmake
# The payroll folders come in the order of ZULPAS_PAYROLL_FOLDERS (payroll/CMakeLists.txt); the
# top folders in the order of their libraries, where reports, export and exchange stand side by
# side above payroll: export includes reports (it prints what reports lay out), while reports
# and exchange include neither of the others. Fails listing each file and include that breaks it.
# Besides, the window files of forms, views and app include no db/ header: a window shows what
# its controller or a data service hands it. And no window file of forms, views, ui or app names
# the period state's class scope ("CBoCasovyStav::", ProgramovyStav of the program's period
# state): a window takes the firm, the month, the engine, the data services and the user from
# the form context it is handed (ui/CUiKontextOkna.h) or from its controller. A window file is a
# source of one of these folders whose name starts with the window classes' prefix "CUi", or
# whose class (in the file or in the header of the same name) derives from a Qt widget class
# (QWidget, QDialog, QMainWindow, ...).
# No signature of any folder defaults a context parameter ("const CBoFormKontext& k = ..."):
# each caller says which context it works in.
# And no source outside db/, the tests' included, includes the whole data-access class
# (db/CDaoZulpasData.h): it includes the headers of the parts whose members it calls and reaches
# them through DataCast, unless it derives a class of its own from the whole class.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<checkout> -P CheckIncludeOrder.cmake")
endif()

# Each top folder with the top folders it may include besides itself.
set(below_platform "")
set(below_common platform)
set(below_db platform common)
set(below_payroll platform common db)
set(below_reports ${below_payroll} payroll)
set(below_export ${below_reports} reports)
set(below_exchange ${below_reports})
set(below_ui ${below_reports} reports export exchange)
set(below_forms ${below_ui} ui)
set(below_views ${below_forms} forms)
set(below_app ${below_views} views)
set(top_folders platform common db payroll reports export exchange ui forms views app)

include(${ROOT}/payroll/CMakeLists.txt)
set(payroll_folders "")
foreach(entry IN LISTS ZULPAS_PAYROLL_FOLDERS)
  string(REGEX REPLACE ":.*" "" name "${entry}")
  list(APPEND payroll_folders ${name})
endforeach()

set(window_folders forms views app)
set(context_folders forms views ui app)
set(widget_base_regex
    "(:|,)[ \t]*public[ \t]+Q(Widget|Dialog|MainWindow|Frame|AbstractScrollArea|ScrollArea|TableView|TreeView|ListView|TableWidget|TreeWidget|ListWidget|Wizard|WizardPage|TabWidget|StackedWidget|MdiSubWindow|LineEdit|ComboBox|GroupBox|Label|PushButton|ToolBar|DockWidget|Splitter|CalendarWidget)([^A-Za-z0-9_]|$)")

# Whether `source` is a window file (see above).
function(is_window_file source result)
  get_filename_component(name ${source} NAME)
  if(name MATCHES "^CUi")
    set(${result} TRUE PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "\\.(h|cpp)$" "" base ${source})
  foreach(file IN ITEMS ${base}.h ${base}.cpp)
    if(EXISTS ${ROOT}/${file})
      file(STRINGS ${ROOT}/${file} bases REGEX "${widget_base_regex}")
      if(bases)
        set(${result} TRUE PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

set(context_default_regex
    "[(,][ \t\r\n]*(const[ \t\r\n]+)?CBoFormKontext[ \t\r\n]*&?[ \t\r\n]*[A-Za-z_][A-Za-z0-9_]*[ \t\r\n]*=[^=]")

set(faults "")
foreach(top IN LISTS top_folders)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${top}/*.h ${ROOT}/${top}/*.cpp)
  foreach(source IN LISTS sources)
    set(rank -1)
    if(top STREQUAL "payroll")
      if(source MATCHES "^payroll/([^/]+)/")
        list(FIND payroll_folders ${CMAKE_MATCH_1} rank)
      endif()
      if(rank EQUAL -1)
        list(APPEND faults "${source}: lies in no payroll folder of ZULPAS_PAYROLL_FOLDERS")
        continue()
      endif()
    endif()
    file(READ ${ROOT}/${source} text)
    if(text MATCHES "${context_default_regex}")
      list(APPEND faults "${source}: defaults a CBoFormKontext parameter: its callers pass one")
    endif()
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/")
    set(window FALSE)
    if(top IN_LIST context_folders)
      is_window_file(${source} window)
    endif()
    if(window)
      file(READ ${ROOT}/${source} text)
      string(REGEX MATCHALL "CBoCasovyStav::[A-Za-z0-9_]*" lookups "${text}")
      if(lookups)
        list(REMOVE_DUPLICATES lookups)
        list(JOIN lookups ", " names)
        list(APPEND faults "${source}: names ${names}: a window takes the period state from its context")
      endif()
    endif()
    if(NOT top IN_LIST window_folders)
      set(window FALSE)
    endif()
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" included "${line}")
      string(REGEX REPLACE "/.*" "" included_top "${included}")
      if(NOT included_top IN_LIST top_folders)
        continue()
      endif()
      if(window AND included_top STREQUAL "db")
        list(APPEND faults "${source}: includes ${included}: a window includes no db/ header")
      endif()
      if(NOT included_top STREQUAL top AND NOT included_top IN_LIST below_${top})
        list(APPEND faults
             "${source}: includes ${included}: ${top} may not include ${included_top}")
      elseif(top STREQUAL "payroll" AND included_top STREQUAL "payroll")
        set(included_rank -1)
        if(included MATCHES "^payroll/([^/]+)/")
          set(included_folder ${CMAKE_MATCH_1})
          list(FIND payroll_folders ${included_folder} included_rank)
        endif()
        if(included_rank GREATER rank)
          list(GET payroll_folders ${rank} folder)
          list(APPEND faults
               "${source}: includes ${included}: payroll/${folder} comes before ${included_folder}")
        elseif(included_rank EQUAL -1)
          list(APPEND faults "${source}: includes ${included}, which lies in no payroll folder")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

set(whole_class_users "")
foreach(top IN LISTS top_folders ITEMS tests)
  if(NOT top STREQUAL "db")
    file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${top}/*.h ${ROOT}/${top}/*.cpp)
    list(APPEND whole_class_users ${found})
  endif()
endforeach()
foreach(source IN LISTS whole_class_users)
  file(STRINGS ${ROOT}/${source} whole REGEX "^[ \t]*#[ \t]*include[ \t]*\"db/CDaoZulpasData\\.h\"")
  if(NOT whole)
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} derived REGEX "public[ \t]+CDaoZulpasData([^A-Za-z0-9_]|$)")
  if(NOT derived)
    list(APPEND faults
         "${source}: includes db/CDaoZulpasData.h: include the parts' headers, or derive from it")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR
          "Folders include a later folder, a window the data layer or the period state, a source "
          "a defaulted context, or a source the whole data-access "
          "class:\n  ${text}")
endif()
list(LENGTH payroll_folders count)
message(STATUS "Folders include one way (${count} payroll folders)")
