#include "platform/outside/JavaClass.h"

#include <stdexcept>

#ifdef __ANDROID__
#include <QJniEnvironment>
#include <QJniObject>
#include <algorithm>
#include <utility>
#endif

namespace Platform {

#ifdef __ANDROID__
namespace {

/// The pending Java exception's text, and the exception cleared; empty if none is pending.
std::string TakeException(QJniEnvironment& env) {
  if (!env->ExceptionCheck()) return {};
  const jthrowable thrown = env->ExceptionOccurred();
  env->ExceptionClear();
  const QJniObject exception(thrown);
  env->DeleteLocalRef(thrown);
  std::string text = exception.callObjectMethod("toString", "()Ljava/lang/String;").toString().toStdString();
  // toString itself may throw; its own exception is of no more use than the first.
  env->ExceptionClear();
  return text.empty() ? "java.lang.Throwable" : text;
}

void ThrowIfPending(QJniEnvironment& env) {
  if (std::string text = TakeException(env); !text.empty()) throw std::runtime_error(text);
}

/// The class and the static method, or the exception that finding them raised.
std::pair<jclass, jmethodID> FindStatic(QJniEnvironment& env, std::string name, const char* method,
                                        const char* signature) {
  std::ranges::replace(name, '.', '/');
  // Qt's own lookup goes through the app's class loader, which a native thread's FindClass would not.
  const jclass type = env.findClass(name.c_str());
  if (type == nullptr) {
    ThrowIfPending(env);
    std::ranges::replace(name, '/', '.');
    throw std::runtime_error("java.lang.ClassNotFoundException: " + name);
  }
  const jmethodID id = env->GetStaticMethodID(type, method, signature);
  ThrowIfPending(env);
  if (id == nullptr) throw std::runtime_error(std::string("java.lang.NoSuchMethodError: ") + method);
  return {type, id};
}

}  // namespace

bool JavaClass::CallStaticBoolean(const char* method) const {
  QJniEnvironment env;
  const auto [type, id] = FindStatic(env, _name, method, "()Z");
  const bool answer = env->CallStaticBooleanMethod(type, id) == JNI_TRUE;
  ThrowIfPending(env);
  return answer;
}

void JavaClass::CallStaticVoid(const char* method) const {
  QJniEnvironment env;
  const auto [type, id] = FindStatic(env, _name, method, "()V");
  env->CallStaticVoidMethod(type, id);
  ThrowIfPending(env);
}

#else

namespace {

[[noreturn]] void ThrowUnreachable(const std::string& name) {
  throw std::runtime_error("java.lang.ClassNotFoundException: " + name + " (this system runs no Java)");
}

}  // namespace

bool JavaClass::CallStaticBoolean(const char* /*method*/) const { ThrowUnreachable(_name); }

void JavaClass::CallStaticVoid(const char* /*method*/) const { ThrowUnreachable(_name); }

#endif

}  // namespace Platform
