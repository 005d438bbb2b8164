// The application's printer and its settings: what the print commands print on and what the
// printer set-up changes, one for the whole program.
#pragma once

class QPrinter;

QPrinter& AppPrinter();
