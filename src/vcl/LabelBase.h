#pragma once

// What every backend's label holds alike: its roles, Announced, which marks the
// window's status line (TFormBase::StatusLine), and Link, a label that opens
// something when clicked. The backend's TLabel derives from it and offers the
// roles to screen readers in its hooks.
class TLabelBase {
public:
    bool Announced() const { return announced_; }
    void SetAnnounced(bool value)
    {
        announced_ = value;
        AnnouncedChanged();
    }
    bool Link() const { return link_; }
    void SetLink(bool value)
    {
        link_ = value;
        LinkChanged();
    }

protected:
    ~TLabelBase() = default;

private:
    virtual void AnnouncedChanged() {}
    virtual void LinkChanged() {}

    bool announced_ = false;
    bool link_ = false;
};
