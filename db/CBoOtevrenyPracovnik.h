#pragma once

class CAoAdresa;
class CAoBankSpojeni;
class CAoPracovnik;

// What the data services fill of the payroll engine when it opens an employee: the master
// record and the lists of addresses and bank connections, appended in the order the table
// gives them. The payroll engine implements it, so that the data layer below it can load the
// open employee without reaching up to the payroll library.
// Breaks the cycle db -> payroll: the data services fill the engine's open employee.
class CBoOtevrenyPracovnik
{
public:
    virtual ~CBoOtevrenyPracovnik() = default;

    virtual void SetPracovnik(const CAoPracovnik& pracovnik) = 0;
    virtual void AddAdresa(const CAoAdresa& adresa) = 0;
    virtual void AddBankSpojeni(const CAoBankSpojeni& spojeni) = 0;
};
