/*
 * Builds an address by appending path to the build's link site.
 */
#include "ui/link_address.h"

#include "quillfen_link_site.h"

std::string LinkAddress(const char* path) {
    return std::string(kQuillfenLinkSite) + path;
}
