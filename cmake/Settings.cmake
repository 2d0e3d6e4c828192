# Build settings, gathered in the generated header "BuildSettings.h" (target kobumi_settings), which
# the app and the asset builder share. Change one with `cmake -B build -DKOBUMI_STORE_HOST=...`.

set(KOBUMI_ARCHIVE_MARKER "#rUv0#" CACHE STRING "Six characters hidden in the first-run archive")
set(KOBUMI_ARCHIVE_PASSWORD_PIECE "tamanSatwaKobumi" CACHE STRING
    "First 16 characters of the first-run archive's password")
# The key archive is derived from this too, so changing it makes saved stars unreadable.
set(KOBUMI_FALLBACK_KEY
    "qmzhvrtkeoawxjdlnbsyufpgcikwrnaezotvhqjmxbgdsulyfpcivnekatrzhwoqmbjxlgusdyfcpihtzqawenvrokmjbxsgludfypcizkrhqetnwavomxjbgs"
    CACHE STRING "122 lower-case letters: the saved-data key when the key archive is unusable")
set(KOBUMI_SEPARATOR_ALPHABET "kQzRmAxWcTvEbYnUiLoPaSdFgHjKlZXCVBNMqwertyupsfhDGIJO" CACHE STRING
    "The 52 ASCII letters, in the order in which saved values draw their separators")

# These defaults keep a default build from contacting anyone.
set(KOBUMI_PROMO_HOST "promo.ruvokarya.localhost:8443" CACHE STRING "Cross-promotion server")
set(KOBUMI_MORE_APPS_HOST "apps.ruvokarya.localhost:8443" CACHE STRING "More-apps page's server")
set(KOBUMI_STORE_HOST "toko.ruvokarya.localhost:8443" CACHE STRING "Store page's server")
set(KOBUMI_MAKER_DOMAIN "ruvokarya.localhost" CACHE STRING "Pages that stay inside the store view")
set(KOBUMI_CLOSE_REQUEST_URL "https://apps.ruvokarya.localhost:8443/close" CACHE STRING
    "Address by which the more-apps page closes its screen")

set(KOBUMI_WEB_URL "https://www.ruvokarya.localhost/" CACHE STRING "The maker's web site")
set(KOBUMI_MAIL_URL "mailto:halo@ruvokarya.localhost" CACHE STRING "Where the desktop host's mail goes")
set(KOBUMI_RATING_URL "https://www.ruvokarya.localhost/rate/com.ruvokarya.kobumi" CACHE STRING
    "The desktop host's rating page")
set(KOBUMI_FACEBOOK_URL "https://www.ruvokarya.localhost/facebook" CACHE STRING "Facebook page")
set(KOBUMI_INSTAGRAM_URL "https://www.ruvokarya.localhost/instagram" CACHE STRING "Instagram page")
set(KOBUMI_TWITTER_URL "https://www.ruvokarya.localhost/twitter" CACHE STRING "Twitter page")
set(KOBUMI_GOOGLE_PLUS_URL "https://www.ruvokarya.localhost/googleplus" CACHE STRING "Google+ page")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in generated/BuildSettings.h @ONLY)
add_library(kobumi_settings INTERFACE)
target_include_directories(kobumi_settings INTERFACE ${PROJECT_BINARY_DIR}/generated)
