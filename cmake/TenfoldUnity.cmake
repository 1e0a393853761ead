# The unity build: each target's sources are compiled eight to a translation
# unit (CMake's UNITY_BUILD), so the headers the game's files share (the
# standard library, the scene, the board, GoogleTest) are parsed and their
# templates instantiated once per batch instead of once per file: a whole
# build costs about 40 % of the CPU time of one file at a time
# (docs/performance.md, "CI time"). TENFOLD_UNITY_BUILD=OFF builds file by
# file, which rebuilds less after a one-file edit.
#
# Files in one batch share a translation unit, so two of them may not define
# the same name in an anonymous namespace (a kLogTag, a helper Text()). The
# files below have such a twin elsewhere in their target and are compiled on
# their own; a new clash shows as "redefinition of ...{anonymous}::..." or an
# ambiguous name in a batch's unity_N_cxx.cxx: rename the helper or add the
# file here. TemplateLoader.cpp holds a class member of a type from its
# anonymous namespace, which g++ refuses inside an included file.
set(tenfold_unity_alone
  src/board/Map_Classic.cpp
  src/board/Map_Endless.cpp
  src/board/Map_Survival.cpp
  src/board/rules/EndlessState.cpp
  src/board/solver/BoardSolver.cpp
  src/board/solver/SolverBeam.cpp
  src/engine/scene/TemplateLoader.cpp
  src/platform/RemoteConfigManager.cpp
  src/platform/UserSDK.cpp
  src/play/game/GameManager.cpp
  src/play/presentation/BoomSelectHandler.cpp
  src/screens/game/GameModeColumn.cpp
  src/screens/ranks/LeaderBoardUI.cpp
  src/screens/records/AchievementRewardUI.cpp
  src/screens/rewards/FlyPropUI.cpp
  src/screens/rewards/RecommendModeUI.cpp
  src/screens/settings/SettingUI.cpp
  tests/board/rules/RulesModelCheckTest.cpp
  tests/board/rules/SurvivalStateTest.cpp
  tests/e2e/BoardModel.cpp
  tests/e2e/DailyScenarioTest.cpp
  tests/e2e/PlayScenariosTest.cpp
  tests/e2e/RecordsScenarioTest.cpp
  tests/e2e/RewardsScenarioTest.cpp
  tests/e2e/SettingsScenarioTest.cpp
  tests/e2e/TutorialScenarioTest.cpp
  tests/e2e/WindowPlaceBareXTest.cpp
  tests/play/presentation/HighContrastPaletteTest.cpp
  tests/play/presentation/ThemeSceneTest.cpp
  tests/screens/DailyScreensTest.cpp
  tests/screens/ExtremeStoredNumbersTest.cpp
  tests/screens/SoakTest.cpp
  tests/sdl/FrameDamageTest.cpp
  tests/sdl/SdlAppTest.cpp
  tests/sdl/SdlFrontEndTest.cpp
)

# Called at the end of the top CMakeLists, once every target exists: a
# source's properties belong to the folder whose CMakeLists made its target,
# so they are set in every folder of the build.
function(tenfold_unity_exclusions)
  set(dirs ${CMAKE_SOURCE_DIR})
  set(todo ${CMAKE_SOURCE_DIR})
  while(todo)
    list(POP_FRONT todo dir)
    get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subs})
    list(APPEND todo ${subs})
  endwhile()
  set(files ${tenfold_unity_alone})
  list(TRANSFORM files PREPEND ${CMAKE_SOURCE_DIR}/)
  set_source_files_properties(${files} DIRECTORY ${dirs} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
