// Reading a compressor map of the program's "Maps" folder by its file name.
#pragma once

#include <string>

class CCycleDoc;

// Reads a map of the program's "Maps" folder by its file name into the application object's
// staging and active blocks. False when the name is not a plain file name of that folder or
// the file cannot be opened.
bool ReadCompressorMapFile(CCycleDoc& doc, const std::string& fileName);
