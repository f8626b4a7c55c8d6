/* The whole test suite when GoogleTest is missing: says what to install, and fails. */
#include <stdio.h>

int main(void) {
    puts(KV_FALTA);
    return 1;
}
