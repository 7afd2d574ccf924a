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

# Diagnostics collector: the built-in address of the diagnostics upload (a private-network
# "http" address with a port and no path). Its host is the only one reached over plain http.
set(VESSORA_DIAGNOSTICS_ENDPOINT "http://192.168.1.50:8088" CACHE STRING "Built-in diagnostics collector address")
