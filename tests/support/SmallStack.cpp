/*
 * Runs a function on a new thread with the given stack size and returns once it has finished.
 */
#include "tests/support/SmallStack.h"

#include <pthread.h>

#include <stdexcept>

namespace testing_support {

void RunOnSmallStack(const std::function<void()>& work, size_t stackBytes) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, stackBytes);
  pthread_t thread;
  auto run = [](void* argument) -> void* {
    (*static_cast<const std::function<void()>*>(argument))();
    return nullptr;
  };
  const int created = pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work));
  pthread_attr_destroy(&attributes);
  if (created != 0) throw std::runtime_error("cannot start the small-stack thread");
  // The thread holds only a pointer to the caller's `work`, so this function must not return
  // before the thread ends.
  pthread_join(thread, nullptr);
}

}  // namespace testing_support
