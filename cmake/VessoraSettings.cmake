# Build settings: every value a build may change lives here, each with its one default.
# Override any of them at configure time with -D<NAME>=<value>.

set(VESSORA_VERSION "0.1.1" CACHE STRING "Marketing version shown to users")
set(VESSORA_BUILD_NUMBER "1" CACHE STRING "Build number compared by the update checker")

# The maker's server: release manifest, release page and report endpoint.
set(VESSORA_MAKER_ORIGIN "https://vessora.example" CACHE STRING "Origin of the maker's server")
set(VESSORA_MANIFEST_URL "${VESSORA_MAKER_ORIGIN}/Qirel/version.json" CACHE STRING "Release manifest address")
set(VESSORA_RELEASE_PAGE_URL "${VESSORA_MAKER_ORIGIN}/Qirel" CACHE STRING "Release page address")
set(VESSORA_REPORT_URL "${VESSORA_MAKER_ORIGIN}/Qirel/api/report" CACHE STRING "Report upload endpoint")
set(VESSORA_REPORT_KEY "" CACHE STRING "Report-key header value sent with report uploads")

# Clinic mock store: the one-time code the local demonstration store accepts.
set(VESSORA_CLINIC_DEMO_CODE "482915" CACHE STRING "Demonstration sign-in code of the local clinic store")

# Diagnostics collector: the address the diagnostics field starts with, and the one host that
# diagnostics and reports may reach over plain http (with the report key, so only a host the
# maker controls). Both are empty by default: the field starts empty, and every upload goes
# over https. A build for a collector on a private network sets both, for example
# -DVESSORA_DIAGNOSTICS_COLLECTOR=http://10.0.0.5:8088 -DVESSORA_PLAIN_HTTP_HOST=10.0.0.5
set(VESSORA_DIAGNOSTICS_COLLECTOR "" CACHE STRING "Built-in diagnostics collector address (empty: none)")
set(VESSORA_PLAIN_HTTP_HOST "" CACHE STRING "The one host reached over plain http (empty: none)")
