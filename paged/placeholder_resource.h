#pragma once

#include <QVariant>

// What a report document is given for any resource it names (an image, a
// style sheet, by path or by file: address): an empty placeholder, never the
// file. An empty answer would make Qt read the file itself, and a null image
// would make it try the file once more; so an image is one transparent pixel
// (one with a size given keeps that size, as in a browser), a style sheet is
// empty, anything else is no data.
QVariant PlaceholderResource(int type);
