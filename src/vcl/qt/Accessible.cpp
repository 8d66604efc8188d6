#include "Accessible.h"

#include "AccessKeys.h"
#include "Label.h"
#include "Panel.h"

#include <QAccessibleWidget>

namespace {

// A panel, named by its caption unless given a name of its own. Its hidden
// children are left out: a screen reader would otherwise offer controls that no
// one can see or reach.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(TPanel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? static_cast<TPanel*>(widget())->Caption() : own;
    }

    int childCount() const override { return int(Shown().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = Shown();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(Shown().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget*> Shown() const
    {
        QList<QWidget*> shown;
        for (QWidget* w : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden() && !w->isWindow())
                shown << w;
        return shown;
    }
};

// A label: the status line if it announces its captions, a link that can be
// pressed if the layout makes it one, else static text naming its buddy. The role
// is asked each time, as assistive technology may first meet a label while the
// window is still being built, before the layout has given it its role.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TLabel* label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override
    {
        if (Label()->Announced())
            return QAccessible::StatusBar;
        return Label()->Link() ? QAccessible::Link : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty())
            return own;
        return QString::fromStdString(CaptionText(Label()->Caption(), Label()->FocusControl() != nullptr));
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && Label()->buddy())
            related.append({QAccessible::queryAccessibleInterface(Label()->buddy()), QAccessible::Labelled});
        return related;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (Label()->Link())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && Label()->Link())
            Label()->Click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TLabel* Label() const { return static_cast<TLabel*>(widget()); }
};

QAccessibleInterface* Create(const QString& className, QObject* object)
{
    if (className == QLatin1String("TPanel"))
        return new PanelAccessible(static_cast<TPanel*>(object));
    if (className == QLatin1String("TLabel"))
        return new LabelAccessible(static_cast<TLabel*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    QAccessible::installFactory(Create);
}
