#pragma once

// What the forms ask of the application about the logged-in user's access, without knowing the
// application: the view manager registers itself here when it is built.
class IKontrolaPristup
{
public:
    virtual ~IKontrolaPristup() = default;
    // Access to the active view: 0 full, 1 read-only, 3 denied.
    virtual int GetActiveViewAccess() const = 0;
};

// The registered access source; none (full access) until the application registers one.
IKontrolaPristup* GetKontrolaPristup();
void SetKontrolaPristup(IKontrolaPristup* pristup);
