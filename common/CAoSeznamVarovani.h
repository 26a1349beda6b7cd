#pragma once

// A list of pending warnings (result codes 10000 to 14998) that its owner later asks as
// Yes/No questions: a form controller's, or the payroll engine's.
class CAoSeznamVarovani
{
public:
    virtual ~CAoSeznamVarovani() = default;

    // Appends the code; returns the number of codes now pending.
    virtual int AddVarovani(int kod) = 0;
    virtual int GetPocetVarovani() const = 0;
};
