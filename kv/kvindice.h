// Private to the library: a temporary index of typed values (in preparation).
#ifndef KV_INDICE_H
#define KV_INDICE_H
#endif  // KV_INDICE_H
