// Private to the library: reading one key without echo. (in preparation)
#ifndef KV_TECLA_H
#define KV_TECLA_H
#endif  // KV_TECLA_H
