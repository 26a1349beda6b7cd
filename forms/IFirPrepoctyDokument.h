#pragma once

class CAoPracPrepocet;

// The recomputations of all employees that the document runs (with its own progress window),
// as the recalculation page asks for them without knowing the application: the document
// registers itself here when it is built.
class IFirPrepoctyDokument
{
public:
    virtual ~IFirPrepoctyDokument() = default;
    // Every employee's current month, each saved as he is closed; false when the clerk
    // cancelled the run, which has then told him which employees it kept.
    virtual bool ComputePracovnici(int flag) = 0;
    // Every employee with the request applied before its recomputation; false as above.
    virtual bool ComputePracovniciZmena(CAoPracPrepocet& pozadavek) = 0;
};

// The registered document; none until the application registers one.
IFirPrepoctyDokument* GetFirPrepoctyDokument();
void SetFirPrepoctyDokument(IFirPrepoctyDokument* dokument);
