// The backend that this build compiles, held against what ComponentInterface.h
// states: a member missing, or one with another signature, fails here. A backend
// with a generate-layout.py is held against the generated layout's calls
// (KOLBRIN_GENERATED_LAYOUT, from src/vcl/CMakeLists.txt), any other against uic's.

#include "Application.h"
#include "BitBtn.h"
#include "Classes.h"
#include "ComponentInterface.h"
#include "Debugger.h"
#include "Edit.h"
#include "Form.h"
#ifdef KOLBRIN_GENERATED_LAYOUT
#include "Font.h"
#endif
#include "Graphics.h"
#include "Label.h"
#include "PaintBox.h"
#include "Panel.h"

#include <concepts>
#include <utility>

static_assert(vcl::Events<TObject, TComponent, TForm>);
static_assert(std::same_as<decltype(PictureFromXpm(std::declval<const char* const*>())), TPicture>);
static_assert(std::convertible_to<decltype(IsDebuggerPresent()), bool>);
// The program's forms are classes of its own on TForm.
class ProgramForm : public TForm {};
static_assert(vcl::Application<TApplication, ProgramForm, TPicture>);
static_assert(vcl::Form<TForm, TLabel>);
static_assert(vcl::Panel<TPanel>);
static_assert(vcl::BitBtn<TBitBtn, TObject>);
static_assert(vcl::Label<TLabel, TObject, TForm::ControlBase>);
static_assert(vcl::Edit<TEdit>);
static_assert(vcl::PaintBox<TPaintBox, TObject>);
#ifdef KOLBRIN_GENERATED_LAYOUT
static_assert(vcl::FormShortCuts<TForm>);
static_assert(vcl::GeneratedLayout<TForm, TPanel, TBitBtn, TLabel, TEdit, TPaintBox, TWinControl,
                                   TForm::ControlBase, TFont, TPicture>);
#else
static_assert(vcl::UicLayout<TForm> && vcl::UicLayout<TPanel> && vcl::UicLayout<TBitBtn> && vcl::UicLayout<TLabel>
              && vcl::UicLayout<TEdit> && vcl::UicLayout<TPaintBox>);
#endif
