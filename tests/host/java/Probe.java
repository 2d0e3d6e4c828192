package probe;

import java.lang.ref.WeakReference;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.FutureTask;

/** The tests' hand inside the app's class loader: it keeps the record and misbehaves on request. */
public final class Probe {
  private static final List<String> calls = new ArrayList<>();
  private static WeakReference<String> lastText;
  private static Thread lastThread;

  public static synchronized void record(String method, Object... arguments) {
    calls.add(method + List.of(arguments));
  }

  static synchronized String takeCalls() {
    String text = String.join(" ", calls);
    calls.clear();
    return text;
  }

  public static void load(String library) {
    System.load(library);
    Thread.currentThread().setContextClassLoader(Probe.class.getClassLoader());
  }

  /** Calls a native method, as an ad network does, from a thread of its own. */
  static boolean callBack(String classPath, String name, String text) throws Exception {
    for (Method method : Class.forName(classPath.replace('/', '.')).getDeclaredMethods()) {
      if (method.getName().equals(name)) {
        Object[] arguments = Arrays.copyOf(new Object[] {text}, method.getParameterCount());
        var task = new FutureTask<>(() -> method.invoke(null, arguments));
        new Thread(task).start();
        task.get();
        return true;
      }
    }
    return false;
  }

  static String describe(int number, boolean flag, String text) {
    return number + " " + flag + " " + text.codePoints().boxed().toList();
  }

  static String echo(String text) {
    lastText = new WeakReference<>(text);
    lastThread = Thread.currentThread();
    return text;
  }

  static boolean isLastTextReleased() {
    System.gc();
    return lastText.get() == null;
  }

  static boolean isLastThreadAttached() {
    return lastThread.isAlive();
  }

  static String nothing() {
    return null;
  }

  static int fail(String reason) {
    throw new IllegalStateException(reason);
  }
}
