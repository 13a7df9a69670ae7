# One run of the address check on VALUE, for check_addresses.cmake: exits non-zero when it refuses.
include("${SOURCE_DIR}/cmake/CheckAddress.cmake")
set(MODCATALOG_PRIVACY_POLICY_URL "${VALUE}")
modcatalog_check_https_address(MODCATALOG_PRIVACY_POLICY_URL)
