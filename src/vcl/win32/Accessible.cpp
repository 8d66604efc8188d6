/*
 * Holds one COM object between Start and Stop and uses it to attach properties to windows. The
 * setters skip the annotation while that pointer is null, so a failed start costs only the extra
 * information. Annotations and events both name the window's client object itself (OBJID_CLIENT,
 * CHILDID_SELF), so that a client told of a change asks the object that carries the property.
 */
#include "Accessible.h"

// The property and class identifiers are defined here, in the one file that uses them.
#include <initguid.h>

#include <oleacc.h>

namespace {

// UI Automation's LiveSetting property as a Dynamic Annotation property; the
// headers at hand do not have it.
DEFINE_GUID(LiveSettingProperty, 0xc12bcd8e, 0x2a8e, 0x4950, 0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb);
constexpr LONG LivePolite = 1;

bool comStarted = false;
IAccPropServices* service = nullptr;

} // namespace

namespace AccessibleAnnotation {

void Start()
{
    // S_FALSE, for COM already initialised on this thread, counts as success too and needs its own
    // CoUninitialize; a failure must not be balanced by one.
    comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (comStarted)
        CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                         reinterpret_cast<void**>(&service));
}

void Stop()
{
    // The service is released before CoUninitialize, which may unload the library that implements
    // it.
    if (service) {
        service->Release();
        service = nullptr;
    }
    if (comStarted)
        CoUninitialize();
    // Cleared so that a second Stop does not uninitialise COM twice.
    comStarted = false;
}

void SetName(HWND window, const std::wstring& name)
{
    if (service)
        service->SetHwndPropStr(window, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, name.c_str());
}

void SetRole(HWND window, Role role)
{
    if (!service)
        return;
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = role == Role::Picture ? ROLE_SYSTEM_GRAPHIC : role == Role::StatusLine ? ROLE_SYSTEM_STATUSBAR
                                                                                        : ROLE_SYSTEM_LINK;
    service->SetHwndProp(window, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, value);
}

void SetDescription(HWND window, const std::wstring& description)
{
    if (service)
        service->SetHwndPropStr(window, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                                description.c_str());
    // Raised even without the service, as it depends only on the window.
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void MarkLive(HWND window)
{
    if (!service)
        return;
    VARIANT polite;
    VariantInit(&polite);
    polite.vt = VT_I4;
    polite.lVal = LivePolite;
    service->SetHwndProp(window, DWORD(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, polite);
}

void AnnounceChange(HWND window)
{
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, window, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace AccessibleAnnotation
