/* Export marker of the kv API: only what it marks is visible from a shared build. */
#ifndef KV_EXPORT_H
#define KV_EXPORT_H

#if defined(KV_SHARED)
#if defined(_WIN32)
#if defined(KV_BUILDING)
#define KV_API __declspec(dllexport)
#else
#define KV_API __declspec(dllimport)
#endif
#else
#define KV_API __attribute__((visibility("default")))
#endif
#else
#define KV_API
#endif

#endif /* KV_EXPORT_H */
