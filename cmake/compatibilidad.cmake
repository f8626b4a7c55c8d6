# What a version of kv promises, read from project(VERSION) alone (the README's "Versions and
# compatibility"): before 1.0 any minor version may change the API and the ABI, from 1.0 only
# a major one. KV_SERIE names the versions that are compatible with this one, MAJOR.MINOR
# while MAJOR is 0 and MAJOR after it, and gives the SONAME (libkv.so.0.1, libkv.so.1), the
# version node of every exported symbol (KV_0.1, KV_1) and the Debian package of the shared
# library (libkv0.1, libkv1); KV_COMPATIBILIDAD is which versions find_package(kv X.Y) takes.
if(PROJECT_VERSION_MAJOR EQUAL 0)
    set(KV_SERIE "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
    set(KV_COMPATIBILIDAD SameMinorVersion)
else()
    set(KV_SERIE "${PROJECT_VERSION_MAJOR}")
    set(KV_COMPATIBILIDAD SameMajorVersion)
endif()
set(KV_NODO "KV_${KV_SERIE}")
