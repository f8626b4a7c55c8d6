/* kvchar: (in preparation) */
#ifndef KV_CHAR_H
#define KV_CHAR_H

#include "kvexport.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif

#endif /* KV_CHAR_H */
