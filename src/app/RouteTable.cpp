/*
 * Ties each route to a name and to the function that makes its scene. The delegate's constructor
 * passes the table to setRoutes before the first screen opens. The screens' headers are gathered
 * here, so code that goes by a Route need not include the class behind it.
 */
#include "app/RouteTable.h"

#include <array>

#include "games/SceneGame1Warna.h"
#include "games/SceneGame2TangkapTelur.h"
#include "games/SceneGame2TangkapTelurDrag.h"
#include "games/SceneGame3TangkapCapung.h"
#include "games/SceneGame4Musik.h"
#include "games/SceneGame5TangkapIkan.h"
#include "games/SceneGameMap.h"
#include "games/SceneResult.h"
#include "promo/SceneMore.h"
#include "promo/SceneTokoRuvo.h"
#include "shell/SceneBye.h"
#include "shell/SceneExit.h"
#include "shell/SceneForParents.h"
#include "shell/SceneLoading.h"
#include "shell/SceneMenu.h"
#include "shell/ScenePersetujuan.h"
#include "shell/ScenePilihHewan.h"
#include "shell/SceneSettings.h"
#include "shell/SceneSplash.h"
#include "worlds/Scenes.h"

namespace kobumi {
namespace {

// The rows hold pointers to the scene functions, so building the table makes no scene. It is a
// compile-time constant, and therefore ready before any code of the library runs, and its length
// follows from the rows. A route's name is no sure guide to its class: Parade opens SceneLoading,
// Credits opens SceneSettings, and EggGame is the dragging version while ArrowEggGame is the one
// without Drag in its name.
constexpr auto kRoutes = std::to_array<RouteEntry>({
    // The shell
    {Route::Splash, "SceneSplash", SceneSplash::scene},
    {Route::Parade, "SceneLoading", SceneLoading::scene},
    {Route::MainMenu, "SceneMenu", SceneMenu::scene},
    {Route::WorldChooser, "ScenePilihHewan", ScenePilihHewan::scene},
    {Route::Parents, "SceneForParents", SceneForParents::scene},
    {Route::Credits, "SceneSettings", SceneSettings::scene},
    {Route::ParentalGate, "ScenePersetujuan", ScenePersetujuan::scene},
    {Route::Exit, "SceneExit", SceneExit::scene},
    {Route::Goodbye, "SceneBye", SceneBye::scene},

    // The web pages
    {Route::MoreApps, "SceneMore", SceneMore::scene},
    {Route::Store, "SceneTokoRuvo", SceneTokoRuvo::scene},

    // The worlds and their puzzles
    {Route::LandWorld, "SceneHewanDarat", SceneHewanDarat::scene},
    {Route::SeaWorld, "SceneHewanLaut", SceneHewanLaut::scene},
    {Route::AirWorld, "SceneHewanUdara", SceneHewanUdara::scene},
    {Route::LandPuzzle, "SceneConnectingDotDarat", SceneConnectingDotDarat::scene},
    {Route::SeaPuzzle, "SceneConnectingDotLaut", SceneConnectingDotLaut::scene},
    {Route::AirPuzzle, "SceneConnectingDotUdara", SceneConnectingDotUdara::scene},

    // The catching games
    {Route::EggGame, "SceneGame2TangkapTelurDrag", SceneGame2TangkapTelurDrag::scene},
    {Route::ArrowEggGame, "SceneGame2TangkapTelur", SceneGame2TangkapTelur::scene},
    {Route::DragonflyGame, "SceneGame3TangkapCapung", SceneGame3TangkapCapung::scene},
    {Route::FishGame, "SceneGame5TangkapIkan", SceneGame5TangkapIkan::scene},

    // The map, the other games and the result
    {Route::GameMap, "SceneGameMap", SceneGameMap::scene},
    {Route::DressUpGame, "SceneGame1Warna", SceneGame1Warna::scene},
    {Route::MelodyGame, "SceneGame4Musik", SceneGame4Musik::scene},
    {Route::Result, "SceneResult", SceneResult::scene},
});

}  // namespace

// The span points into static storage, so it stays valid for as long as the library is loaded, and
// a caller may keep it without copying the rows.
std::span<const RouteEntry> routeTable() { return kRoutes; }

}  // namespace kobumi
