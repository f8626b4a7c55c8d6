/* kvstring: (in preparation) */
#ifndef KV_STRING_H
#define KV_STRING_H

#include "kvexport.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif /* KV_STRING_H */
