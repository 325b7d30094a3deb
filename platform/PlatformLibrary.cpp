// The shared platform library is made of the static libraries of platform/ and server/;
// this translation unit only gives the bundle a source of its own.
namespace platform {
const char* LibraryName() { return "torva_platform"; }
}  // namespace platform
