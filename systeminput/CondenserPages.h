// The condenser geometry pages after the design page: the wire-and-tube condenser and its wire
// fins, the tube-and-plate-fin coil, the four plate fins, an air side given as an area and a
// coefficient, and the microchannel tubes with their louver fins. Each is a coil page over its table; the upper-section twins are the same tables
// on the upper fields and ids.
#pragma once

#include "systeminput/CoilPages.h"

class CWireTube : public CCoilPage {
 public:
  CWireTube();
};
class CWireTubeFF : public CCoilPage {
 public:
  CWireTubeFF();
};
class CWireFin : public CCoilPage {
 public:
  CWireFin();
};
class CWireFinFF : public CCoilPage {
 public:
  CWireFinFF();
};
class CTubeData : public CCoilPage {
 public:
  CTubeData();
};
class CTubeDataFF : public CCoilPage {
 public:
  CTubeDataFF();
};

// The microchannel tubes (page 11 below, 21 above) and their louver fins (12, 22).
class CMicro : public CCoilPage {
 public:
  CMicro();
};
class CMicroFF : public CCoilPage {
 public:
  CMicroFF();
};
class CLouver : public CCoilPage {
 public:
  CLouver();
};
class CLouverFF : public CCoilPage {
 public:
  CLouverFF();
};

// A condenser plate fin; the lower pages are 5 to 8 and the upper 17 to 20, by fin type.
class CCondFinPage : public CCoilPage {
 public:
  CCondFinPage(int finType, bool upper);
};

// The air side given directly: page 24 below, 25 above.
class CSpiny : public CCoilPage {
 public:
  CSpiny();
};
class CSpinyFF : public CCoilPage {
 public:
  CSpinyFF();
};

// The geometry pages of one section by their member numbers.
struct CondenserSectionPages {
  explicit CondenserSectionPages(bool upper);
  CCondFinPage m_wavy;
  CCondFinPage m_slit;
  CCondFinPage m_plain;
  CCondFinPage m_bone;
};
