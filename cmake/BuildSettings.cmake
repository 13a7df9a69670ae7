# The values that differ per published build of the catalogue. They are cache variables so that a
# rebranded build sets them at configure time instead of editing sources; a wrong value stops the
# configure with a message that names the setting. The texts reach the sources as byte-exact literals.

include("${CMAKE_CURRENT_LIST_DIR}/CheckAddress.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/CxxLiteral.cmake")

set(MODCATALOG_ADS_KEY "f7b2b49111294080a8b809f81127a38a51591808d67f5f0f"
    CACHE STRING "Application key issued by the advertising service: 48 lowercase hexadecimal characters")
set(MODCATALOG_PRIVACY_POLICY_URL "https://modcatalog.example.org/privacy-policy.html"
    CACHE STRING "Absolute https address of the privacy-policy page")
option(MODCATALOG_TEST_ADS "Run the advertising service in test mode" OFF)
set(MODCATALOG_PACKAGE_ID "org.example.modcatalog"
    CACHE STRING "The app's package identifier, used for its store link")

if(NOT MODCATALOG_ADS_KEY MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "MODCATALOG_ADS_KEY must be 48 lowercase hexadecimal characters (0-9, a-f)")
endif()
string(LENGTH "${MODCATALOG_ADS_KEY}" _modcatalog_key_length)
if(NOT _modcatalog_key_length EQUAL 48)
  message(FATAL_ERROR "MODCATALOG_ADS_KEY must be 48 lowercase hexadecimal characters, it has ${_modcatalog_key_length}")
endif()
modcatalog_check_https_address(MODCATALOG_PRIVACY_POLICY_URL)
if(NOT MODCATALOG_PACKAGE_ID MATCHES "^[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+$")
  message(FATAL_ERROR "MODCATALOG_PACKAGE_ID must be a dotted package identifier such as org.example.app, got '${MODCATALOG_PACKAGE_ID}'")
endif()

modcatalog_cxx_literal(MODCATALOG_ADS_KEY_LITERAL "${MODCATALOG_ADS_KEY}")
modcatalog_cxx_literal(MODCATALOG_PRIVACY_POLICY_URL_LITERAL "${MODCATALOG_PRIVACY_POLICY_URL}")
modcatalog_cxx_literal(MODCATALOG_PACKAGE_ID_LITERAL "${MODCATALOG_PACKAGE_ID}")

if(MODCATALOG_TEST_ADS)
  set(MODCATALOG_TEST_ADS_VALUE true)
else()
  set(MODCATALOG_TEST_ADS_VALUE false)
endif()
