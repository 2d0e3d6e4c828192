import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Path;

/** Loads the Java part as a phone does: through a class loader that is not the system's. */
final class Boot {
  static void start(String classes, String library) throws Exception {
    var loader = new URLClassLoader(new URL[] {Path.of(classes).toUri().toURL()});
    loader.loadClass("probe.Probe").getMethod("load", String.class).invoke(null, library);
  }

  static Class<?> find(String classPath) throws ClassNotFoundException {
    return Thread.currentThread().getContextClassLoader().loadClass(classPath.replace('/', '.'));
  }
}
