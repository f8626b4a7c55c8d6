/* kvtime: (in preparation) */
#ifndef KV_TIME_H
#define KV_TIME_H

#include "kvexport.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif /* KV_TIME_H */
