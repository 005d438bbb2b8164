// Qt sets the C library's locale from the desktop when it starts; numbers in files, workbooks
// and reports are read and written with a decimal point all the same.
#pragma once

// Puts LC_NUMERIC back to "C" and leaves the other categories as the desktop set them. Call
// once, after the application object exists.
void UseDecimalPointNumbers();
