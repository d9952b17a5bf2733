/*
 * Tests the creation of objects by program id, first from a class registered in the process, then
 * from libraries named in a registration file. CGreeter counts its living objects in an int that
 * the fixture owns, so a test can see when the last reference goes. Registered classes and the
 * file's path outlive a single test, which is why the fixture's destructor resets both.
 */
#include "platform/com/ComCreate.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"

namespace platform {
namespace {

class IGreeter : public IUnknown {
 public:
  static constexpr std::string_view kName = "IGreeter";
  virtual std::string Greet() = 0;
};

// A class whose objects say when they go.
class CGreeter : public IGreeter, public CRefCounted {
 public:
  explicit CGreeter(int* alive) : m_pAlive(alive) { ++*m_pAlive; }
  ~CGreeter() override { --*m_pAlive; }
  // Both names get the same IGreeter pointer, which also serves as IUnknown. The reference is
  // added only after the name has matched, so a failed query leaves the count alone and the caller
  // with null.
  HRESULT QueryInterface(std::string_view name, void** out) override {
    if (!out) return E_POINTER;
    *out = name == IGreeter::kName || name == IUnknown::kName ? static_cast<IGreeter*>(this) : nullptr;
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return AddReference(); }
  uint32_t Release() override { return ReleaseReference(); }
  std::string Greet() override { return "hello"; }

 private:
  int* m_pAlive;
};

class ComCreateTest : public ::testing::Test {
 protected:
  ~ComCreateTest() override {
    // The factories capture the test object by reference and would dangle once it is gone.
    CoRegisterClass("Test.Greeter", nullptr);
    CoSetRegistrationFile({});
  }
  testing_support::TempFolder m_folder;
  int m_nAlive = 0;
};

TEST_F(ComCreateTest, ARegisteredClassIsCreatedWithOneReferenceAndGoesWithTheLast) {
  // The non-null start value shows that the failing call itself clears the pointer.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(CoCreateInstance("Test.Greeter", IGreeter::kName, &out), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(CoCreateInstance("Test.Greeter", IGreeter::kName, nullptr), E_POINTER);

  CoRegisterClass("Test.Greeter", [&]() -> IUnknown* { return new CGreeter(&m_nAlive); });
  {
    CComPtr<IGreeter> greeter;
    ASSERT_EQ(CoCreateInstance("Test.Greeter", greeter), S_OK);
    EXPECT_EQ(greeter->Greet(), "hello");
    // This takes a second reference, so the object outlives greeter.Reset() and goes at the end of
    // the block.
    CComPtr<IUnknown> unknown = greeter.As<IUnknown>();
    EXPECT_TRUE(unknown);
    greeter.Reset();
    EXPECT_EQ(m_nAlive, 1) << "the other reference keeps it";
  }
  EXPECT_EQ(m_nAlive, 0);
  // The factory does run here: the count goes from 0 to 1 and back to 0.
  EXPECT_EQ(CoCreateInstance("Test.Greeter", "IOther", &out), E_NOINTERFACE);
  EXPECT_EQ(m_nAlive, 0) << "released when it lacks the interface";
}

TEST_F(ComCreateTest, TheRegistrationFileNamesALibraryWithTheEntryPoint) {
  const std::filesystem::path file = m_folder / "components.reg";
  std::ofstream(file) << "# components\nOther.Thing=/nowhere/libother.so\n";
  CoSetRegistrationFile(file);
  ASSERT_EQ(CoRegisterLibrary(file, "Test.Greeter", m_folder / "libmissing.so"), S_OK);
  // Registering the id again must replace its line, not add one, and keep the comment and the
  // other entry.
  ASSERT_EQ(CoRegisterLibrary(file, "Test.Greeter", "/nowhere/libgreeter.so"), S_OK);
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "# components\nOther.Thing=/nowhere/libother.so\nTest.Greeter=/nowhere/libgreeter.so\n");

  void* out = nullptr;
  const struct {
    const char* progId;
    HRESULT result;
  } cases[] = {{"Test.Greeter", CO_E_DLLNOTFOUND}, {"Nothing.Registered", REGDB_E_CLASSNOTREG}};
  for (const auto& c : cases) EXPECT_EQ(CoCreateInstance(c.progId, IUnknown::kName, &out), c.result) << c.progId;
  // This library can be loaded, which separates a missing entry point from a missing library.
  ASSERT_EQ(CoRegisterLibrary(file, "Test.Greeter", "libc.so.6"), S_OK);
  EXPECT_EQ(CoCreateInstance("Test.Greeter", IUnknown::kName, &out), CO_E_ERRORINDLL) << "no entry point";
  CoRegisterClass("Test.Greeter", [&]() -> IUnknown* { return new CGreeter(&m_nAlive); });
  EXPECT_EQ(CoCreateInstance("Test.Greeter", IUnknown::kName, &out), S_OK) << "this process's class first";
  // A raw pointer has no CComPtr to give the reference back.
  static_cast<IUnknown*>(out)->Release();
}

}  // namespace
}  // namespace platform
