// zlib's header for the 64-bit ARM build (aarch64-linux-gnu.cmake): Debian's, in
// the host's include folder, which is not searched whole.
#include "/usr/include/zlib.h"
